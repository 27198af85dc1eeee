/*
 * Sums up a child's play week by week for the four games, lists the wrong choices with their
 * categories, and merges two child records into one. The methods share the reader's connection:
 * each gives up at once when the database is not open, then calls ask() to forget the previous
 * failure, and keeps a new one through fail() for error() and problem(). The two questions only
 * read, and finish their figures or their order in memory. The merge writes inside one transaction
 * and rolls back when a step in it fails.
 */
#include "journal/journal_reader.h"

#include "journal/board_pictures.h"
#include "journal/journal_reader_connection.h"
#include "journal/journal_text.h"
#include "journal/wrong_choices.h"

#include <QDateTime>
#include <algorithm>
#include <tuple>

namespace journal {

namespace {

QDate mondayOf(QDate day)
{
    // Qt numbers the days from Monday = 1 to Sunday = 7, so a Monday stays where it is and a
    // Sunday goes back 6 days.
    return day.addDays(1 - day.dayOfWeek());
}

qint64 startOf(QDate day)
{
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}

} // namespace

// On success the list holds four entries, game 1 first, even for games never played; an empty list
// means that the journal is not open or a query failed.
QList<GameOverview> JournalReader::overview(const QString& childId, QDate today, int weeks)
{
    QList<GameOverview> games;
    if (!isOpen())
        return games;
    connection_->ask();
    weeks = std::max(weeks, 1);
    // The week of `today` is the last one: with 4 weeks the first Monday lies 21 days before this
    // week's.
    const QDate firstMonday = mondayOf(today).addDays(-7 * qint64(weeks - 1));
    for (int game = 1; game <= 4; ++game) {
        GameOverview overview;
        overview.game = game;
        for (int week = 0; week < weeks; ++week)
            overview.weeks.append({firstMonday.addDays(7 * week), 0, 0});
        games.append(overview);
    }
    QSqlDatabase& db = connection_->database.db();
    // Only the weeks shown are read: the plays started in them are counted
    // from the journal's index of plays, their tasks read one by one, so
    // that a child of years is summed up as fast as a new one. The local
    // bounds of the weeks decide the week a task belongs to; a play is found
    // by its start, from a day before the first week for one that went on
    // past midnight.
    const qint64 from = startOf(firstMonday), to = startOf(mondayOf(today).addDays(7));
    QSqlQuery plays(db);
    plays.setForwardOnly(true);
    plays.prepare(QStringLiteral("SELECT game, COUNT(*) FROM plays WHERE child = ? AND game IN (1, 2, 3, 4)"
                                 " AND started >= ? AND started < ? GROUP BY game"));
    if (!execWith(plays, {childId, from, to})) {
        connection_->fail(plays);
        return {};
    }
    // Game n sits at place n - 1, and the IN list keeps n within 1 to 4. A game without plays
    // gives no row.
    while (plays.next())
        games[plays.value(0).toInt() - 1].plays = plays.value(1).toInt();
    QSqlQuery recent(db);
    recent.setForwardOnly(true);
    recent.prepare(QStringLiteral("SELECT p.game, t.shown, t.first_right FROM plays p JOIN tasks t ON t.play = p.id"
                                  " WHERE p.child = ? AND p.game IN (1, 2, 3, 4) AND p.started >= ? AND p.started < ?"
                                  " AND t.shown >= ? AND t.shown < ?"));
    if (!execWith(recent, {childId, from - 24LL * 60 * 60 * 1000, to, from, to})) {
        connection_->fail(recent);
        return {};
    }
    // Counts of first-try successes by game and week, kept aside until all tasks are read, because
    // the result holds only shares.
    QList<QList<int>> firstRight(4, QList<int>(weeks, 0));
    while (recent.next()) {
        const int game = recent.value(0).toInt();
        const QDate day = QDateTime::fromMSecsSinceEpoch(recent.value(1).toLongLong()).date();
        // Whole calendar days are counted, so a week with a clock change is not cut short: a
        // Wednesday in the second week is 9 days on, and 9 / 7 gives week 1.
        const qint64 week = firstMonday.daysTo(day) / 7;
        if (game < 1 || game > 4 || week < 0 || week >= weeks)
            continue;
        ++games[game - 1].weeks[week].tasks;
        firstRight[game - 1][week] += recent.value(2).toInt() ? 1 : 0;
    }
    for (int game = 0; game < 4; ++game) {
        int right = 0;
        for (int week = 0; week < weeks; ++week) {
            WeekFigures& figures = games[game].weeks[week];
            figures.firstTryShare = figures.tasks > 0 ? double(firstRight[game][week]) / figures.tasks : 0;
            games[game].tasks += figures.tasks;
            right += firstRight[game][week];
        }
        // Worked out from the totals, not as the mean of the weekly shares: 1 of 2 and 9 of 10
        // make 10 / 12, about 0.83, not 0.7.
        games[game].firstTryShare = games[game].tasks > 0 ? double(right) / games[game].tasks : 0;
    }
    return games;
}

QList<CategorisedMiss> JournalReader::categorisedMisses(const QString& childId, int game)
{
    QList<CategorisedMiss> misses;
    if (!isOpen())
        return misses;
    connection_->ask();
    QString failure;
    QSqlError sqlFailure;
    const std::optional<QList<WrongChoice>> choices =
        wrongChoices(connection_->database.db(), childId, game, &failure, &sqlFailure);
    if (!choices) {
        connection_->fail(failure, sqlFailure);
        return misses;
    }
    // Rows that differ only in a category stay apart here, while mostMissed() adds them together.
    for (const WrongChoice& choice : *choices)
        misses.append({choice.asked.file, choice.asked.item, choice.asked.category, choice.chosen.file,
                       choice.chosen.item, choice.chosen.category, choice.times});
    // Sorted here rather than by the database, which takes longer for it.
    std::sort(misses.begin(), misses.end(), [](const CategorisedMiss& a, const CategorisedMiss& b) {
        // `times` is swapped between the two sides so that larger counts come first, while the
        // names still ascend: 5 against 2 compares as 2 < 5, which puts the 5 first.
        return std::tie(b.times, a.answerItem, a.chosenItem, a.answerFile, a.chosenFile, a.answerCategory,
                        a.chosenCategory) < std::tie(a.times, b.answerItem, b.chosenItem, b.answerFile, b.chosenFile,
                                                     b.answerCategory, b.chosenCategory);
    });
    return misses;
}

bool JournalReader::joinChildren(const QString& keptId, const QString& otherId)
{
    if (!isOpen())
        return false;
    connection_->ask();
    if (keptId == otherId)
        return connection_->fail(JournalText::tr("A child cannot be joined with itself."));
    QSqlDatabase& db = connection_->database.db();
    QSqlQuery known(db);
    known.prepare(QStringLiteral("SELECT COUNT(*) FROM children WHERE id IN (?, ?)"));
    if (!execWith(known, {keptId, otherId}) || !known.next())
        return connection_->fail(known);
    // Two different ids must match two rows; the same id given twice would match only one, which
    // is why that case is refused earlier with its own message.
    if (known.value(0).toInt() != 2)
        return connection_->fail(JournalText::tr("There is no such child."));
    // Releases the finished read before the transaction begins.
    known.finish();
    if (!db.transaction())
        return connection_->fail(db.lastError().text());
    QSqlQuery move(db);
    move.prepare(QStringLiteral("UPDATE plays SET child = ? WHERE child = ?"));
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM children WHERE id = ?"));
    // The plays must move before the child is deleted, since deleting a child deletes the plays
    // that still point to it. The other child's own settings are not moved and go with its row.
    if (!execWith(move, {keptId, otherId}) || !execWith(remove, {otherId}) || remove.numRowsAffected() != 1) {
        // Both errors are empty when the statements ran but no child row was deleted; the message
        // for a missing child is used then.
        const QString why = move.lastError().isValid() ? move.lastError().text() : remove.lastError().text();
        db.rollback();
        return connection_->fail(why.isEmpty() ? JournalText::tr("There is no such child.") : why);
    }
    if (!db.commit()) {
        // Read before the rollback, which may replace the connection's last error.
        const QString why = db.lastError().text();
        db.rollback();
        return connection_->fail(why);
    }
    connection_->lastError.clear();
    return true;
}

} // namespace journal
