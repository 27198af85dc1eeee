/*
 * Answers questions about children, their days, plays and misses, and adds, renames and deletes
 * children, all over one shared connection. The questions call ask() first to clear the last
 * failure, run their SQL, and shape or sort the rows in memory where the database's own order or
 * grouping is not enough. A failure is kept on the connection by fail(), which returns false, and
 * is read afterwards through error() and problem(). An empty list can therefore mean either no
 * data or a failed call, and the caller has to ask which.
 */
#include "journal/journal_reader.h"

#include "journal/board_pictures.h"
#include "journal/journal_reader_connection.h"
#include "journal/journal_text.h"
#include "journal/wrong_choices.h"

#include <QCollator>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <tuple>

namespace journal {

namespace {

// "AND p.game = ?" when one game is asked for; game 0 asks for all.
QString gameFilter(int game)
{
    // Starts with a space because it is appended straight after a WHERE clause that ends in a
    // placeholder.
    return game == 0 ? QString() : QStringLiteral(" AND p.game = ?");
}

// The values for a query built with gameFilter(): both must treat game 0 alike, or the number of
// values would not match the placeholders. The child comes first, as in the SQL.
QVariantList childAndGame(const QString& childId, int game)
{
    return game == 0 ? QVariantList {childId} : QVariantList {childId, game};
}

// Sorts its own copy of the values. An even count gives the mean of the two middle ones: 800,
// 1200, 2000 and 5000 give (1200 + 2000) / 2 = 1600.
double median(QList<qint64> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2)
        return double(values[middle]);
    return (double(values[middle - 1]) + double(values[middle])) / 2;
}

} // namespace

JournalReader::JournalReader(const JournalLocation& location) : connection_(std::make_unique<Connection>(location))
{
}

// Defined here because the header only declares Connection, and unique_ptr needs the complete
// class to delete it.
JournalReader::~JournalReader() = default;

bool JournalReader::isOpen() const
{
    return connection_->database.isOpen();
}

QString JournalReader::error() const
{
    // While the journal is closed, the reason lies with the database object, since no call got far
    // enough to leave one in lastError.
    if (!isOpen())
        return connection_->database.error();
    return connection_->lastError;
}

JournalProblem JournalReader::problem() const
{
    const bool server = connection_->database.location().isServer();
    if (!isOpen())
        return JournalProblem::of(connection_->database.sqlError(), connection_->database.error(), server);
    // The kept text decides whether there is a problem, so a failure must be stored with a text
    // that is not empty.
    if (connection_->lastError.isEmpty())
        return {};
    return JournalProblem::of(connection_->lastSqlError, connection_->lastError, server);
}

QList<ChildSummary> JournalReader::children()
{
    QList<ChildSummary> children;
    if (!isOpen())
        return children;
    connection_->ask();
    QSqlQuery query(connection_->database.db());
    // COUNT(p.started) skips the empty row that the LEFT JOIN gives a child without plays, so that
    // child counts 0; COUNT(*) would say 1.
    if (!query.exec(QStringLiteral("SELECT c.id, c.name, COUNT(p.started), MAX(p.started) FROM children c"
                                   " LEFT JOIN plays p ON p.child = c.id GROUP BY c.id, c.name"))) {
        connection_->fail(query);
        return children;
    }
    while (query.next())
        children.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                         timeFromStored(query.value(3))});
    // Sorted here so that the order follows the user's language; numeric mode puts "Child 2"
    // before "Child 10".
    QCollator collator;
    collator.setNumericMode(true);
    std::stable_sort(children.begin(), children.end(), [&](const ChildSummary& a, const ChildSummary& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return children;
}

namespace {

// Why a name cannot be given to a child; empty when it can.
QString unusableName(const QString& name)
{
    // Trimmed only for this test: a name with spaces around it is accepted and stored as given.
    if (name.trimmed().isEmpty())
        return JournalText::tr("A child needs a name.");
    // Counted as a reader counts them: a letter outside the basic plane is one.
    if (name.toUcs4().size() > JournalReader::kLongestChildName)
        return JournalText::tr("A child's name can be at most %1 characters long.")
            .arg(JournalReader::kLongestChildName);
    return {};
}

// Leaves out the child `otherThan`, so that a child can keep its own name when renamed. A failed
// query also returns false, so callers must look at `failed` before they take the name as free.
bool nameTaken(QSqlDatabase& db, const QString& name, const QString& otherThan, bool* failed)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM children WHERE name = ? AND id <> ?"));
    *failed = !execWith(query, {name, otherThan}) || !query.next();
    return !*failed && query.value(0).toInt() > 0;
}

} // namespace

std::optional<QString> JournalReader::addChild(const QString& name)
{
    if (!isOpen())
        return std::nullopt;
    if (const QString unusable = unusableName(name); !unusable.isEmpty()) {
        connection_->fail(unusable);
        return std::nullopt;
    }
    bool failed = false;
    if (nameTaken(connection_->database.db(), name, QStringLiteral(""), &failed)) {
        connection_->fail(JournalText::tr("There is a child named %1 already.").arg(name));
        return std::nullopt;
    }
    QSqlQuery query(connection_->database.db());
    query.prepare(QStringLiteral("INSERT INTO children (id, name, created) VALUES (?, ?, ?)"));
    const QString id = newId();
    if (failed || !execWith(query, {id, name, storedTime(QDateTime::currentDateTimeUtc())})) {
        connection_->fail(query);
        return std::nullopt;
    }
    return id;
}

bool JournalReader::renameChild(const QString& childId, const QString& name)
{
    if (!isOpen())
        return false;
    if (const QString unusable = unusableName(name); !unusable.isEmpty())
        return connection_->fail(unusable);
    bool failed = false;
    if (nameTaken(connection_->database.db(), name, childId, &failed))
        return connection_->fail(JournalText::tr("There is a child named %1 already.").arg(name));
    QSqlQuery query(connection_->database.db());
    query.prepare(QStringLiteral("UPDATE children SET name = ? WHERE id = ?"));
    if (failed || !execWith(query, {name, childId}))
        return connection_->fail(query);
    // No row changed means that no child has this id. Both databases count a matched row even when
    // the new name equals the old, so that still succeeds.
    return query.numRowsAffected() == 1 || connection_->fail(JournalText::tr("There is no such child."));
}

bool JournalReader::deleteChild(const QString& childId)
{
    if (!isOpen())
        return false;
    // The child's plays, tasks, boards and choices go with it (ON DELETE CASCADE).
    QSqlQuery query(connection_->database.db());
    query.prepare(QStringLiteral("DELETE FROM children WHERE id = ?"));
    if (!execWith(query, {childId}))
        return connection_->fail(query);
    return query.numRowsAffected() == 1 || connection_->fail(JournalText::tr("There is no such child."));
}

QList<DayFigures> JournalReader::days(const QString& childId, int game)
{
    QList<DayFigures> days;
    if (!isOpen())
        return days;
    connection_->ask();
    QSqlQuery query(connection_->database.db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT t.shown, t.first_right, t.ms_to_right FROM plays p"
                                 " JOIN tasks t ON t.play = p.id WHERE p.child = ?") +
                  gameFilter(game) + QStringLiteral(" ORDER BY t.shown"));
    if (!execWith(query, childAndGame(childId, game))) {
        connection_->fail(query);
        return days;
    }
    // msToRight can be shorter than `tasks`, as it holds only the tasks that have a time to the
    // right choice.
    struct Day {
        int tasks = 0, firstTry = 0;
        QList<qint64> msToRight;
    };
    // Ordered by date, so the result runs from the earliest day to the latest.
    QMap<QDate, Day> byDay;
    // In the order shown, a day's local bounds are worked out once a day, not
    // once a task.
    qint64 dayStart = 0, dayEnd = 0;
    Day* day = nullptr;
    while (query.next()) {
        const qint64 shown = query.value(0).toLongLong();
        // The bounds are half open: a task shown exactly at midnight belongs to the new day.
        if (!day || shown < dayStart || shown >= dayEnd) {
            const QDate date = QDateTime::fromMSecsSinceEpoch(shown).date();
            dayStart = QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch();
            // Taken from the next date's midnight rather than by adding 24 hours, because a day
            // with a clock change is shorter or longer.
            dayEnd = QDateTime(date.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
            day = &byDay[date];
        }
        ++day->tasks;
        day->firstTry += query.value(1).toInt() ? 1 : 0;
        // A task without a time is left out of the median; read as 0 it would pull the figure
        // down.
        if (!query.value(2).isNull())
            day->msToRight.append(query.value(2).toLongLong());
    }
    // A day enters the map only with a task, which is counted at once, so the division never meets
    // zero. The median is 0 when no task of the day has a time.
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it)
        days.append({it.key(), it->tasks, double(it->firstTry) / it->tasks, median(it->msToRight)});
    return days;
}

QList<Miss> JournalReader::mostMissed(const QString& childId, int game, int limit)
{
    QList<Miss> misses;
    if (!isOpen())
        return misses;
    connection_->ask();
    QString failure;
    QSqlError sqlFailure;
    const std::optional<QList<WrongChoice>> choices =
        wrongChoices(connection_->database.db(), childId, game, &failure, &sqlFailure);
    // No value means that the query failed; an empty list means that nothing was chosen wrongly.
    if (!choices) {
        connection_->fail(failure, sqlFailure);
        return misses;
    }
    // Pictures of the same file and item count as one, whatever category.
    QHash<QStringList, int> byNames;
    // Missing entries start at 0, so one pair of pictures found under two categories, 3 times and
    // 2 times, ends up as a single entry of 5.
    for (const WrongChoice& choice : *choices)
        byNames[{choice.asked.file, choice.asked.item, choice.chosen.file, choice.chosen.item}] += choice.times;
    for (auto it = byNames.cbegin(); it != byNames.cend(); ++it)
        misses.append({it.key()[0], it.key()[1], it.key()[2], it.key()[3], it.value()});
    // The most frequent first; then by the names, as a list to read.
    std::sort(misses.begin(), misses.end(), [](const Miss& a, const Miss& b) {
        if (a.times != b.times)
            return a.times > b.times;
        return std::tie(a.answerItem, a.chosenItem, a.answerFile, a.chosenFile) <
            std::tie(b.answerItem, b.chosenItem, b.answerFile, b.chosenFile);
    });
    // Cut only after sorting, so that the most frequent remain. A limit of 0 or less leaves an
    // empty list.
    if (misses.size() > limit)
        misses.resize(std::max(0, limit));
    return misses;
}

QList<PlaySummary> JournalReader::plays(const QString& childId, int game)
{
    QList<PlaySummary> plays;
    if (!isOpen())
        return plays;
    connection_->ask();
    QSqlQuery query(connection_->database.db());
    // Grouping by the play's id alone is enough: it is the key of the
    // play's other columns.
    query.prepare(QStringLiteral("SELECT p.id, p.game, p.folder, p.started, p.ended, p.verdict, p.seconds,"
                                 " COUNT(t.id), COALESCE(SUM(t.choices), 0), COALESCE(SUM(t.wrong), 0)"
                                 " FROM plays p LEFT JOIN tasks t ON t.play = p.id WHERE p.child = ?") +
                  gameFilter(game) + QStringLiteral(" GROUP BY p.id ORDER BY p.started DESC, p.id"));
    // The LEFT JOIN keeps plays without tasks, and COALESCE turns their empty sums into 0. The id
    // in the ORDER BY gives plays with the same start a fixed order.
    if (!execWith(query, childAndGame(childId, game))) {
        connection_->fail(query);
        return plays;
    }
    // Columns are read by position, so a change to the SELECT list must be matched here. A play
    // without an end has NULL there; its seconds then read as 0 and its verdict as an empty text.
    while (query.next()) {
        PlaySummary play;
        play.id = query.value(0).toString();
        play.game = query.value(1).toInt();
        play.folder = query.value(2).toString();
        play.started = timeFromStored(query.value(3));
        play.ended = timeFromStored(query.value(4));
        play.verdict = query.value(5).toString();
        play.seconds = query.value(6).toInt();
        play.tasks = query.value(7).toInt();
        play.choices = query.value(8).toInt();
        play.wrong = query.value(9).toInt();
        plays.append(play);
    }
    return plays;
}

} // namespace journal
