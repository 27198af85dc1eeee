#include "journal/journal_reader.h"

#include "journal/journal_reader_connection.h"
#include "journal/journal_text.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

namespace journal {

namespace {

// "AND p.game = ?" when one game is asked for; game 0 asks for all.
QString gameFilter(int game)
{
    return game == 0 ? QString() : QStringLiteral(" AND p.game = ?");
}

QVariantList childAndGame(const QString& childId, int game)
{
    return game == 0 ? QVariantList{childId} : QVariantList{childId, game};
}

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

JournalReader::JournalReader(const JournalLocation& location)
    : connection_(std::make_unique<Connection>(location))
{
}

JournalReader::~JournalReader() = default;

bool JournalReader::isOpen() const
{
    return connection_->database.isOpen();
}

QString JournalReader::error() const
{
    if (!isOpen())
        return connection_->database.error();
    return connection_->lastError;
}

QList<ChildSummary> JournalReader::children()
{
    QList<ChildSummary> children;
    if (!isOpen())
        return children;
    QSqlQuery query(connection_->database.db());
    if (!query.exec(QStringLiteral("SELECT c.id, c.name, COUNT(p.id), MAX(p.started) FROM children c"
                                   " LEFT JOIN plays p ON p.child = c.id GROUP BY c.id, c.name"))) {
        connection_->fail(query);
        return children;
    }
    while (query.next())
        children.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                         timeFromStored(query.value(3))});
    QCollator collator;
    collator.setNumericMode(true);
    std::stable_sort(children.begin(), children.end(), [&](const ChildSummary& a, const ChildSummary& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return children;
}

namespace {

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
    if (name.trimmed().isEmpty()) {
        connection_->fail(JournalText::tr("A child needs a name."));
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
    if (name.trimmed().isEmpty())
        return connection_->fail(JournalText::tr("A child needs a name."));
    bool failed = false;
    if (nameTaken(connection_->database.db(), name, childId, &failed))
        return connection_->fail(JournalText::tr("There is a child named %1 already.").arg(name));
    QSqlQuery query(connection_->database.db());
    query.prepare(QStringLiteral("UPDATE children SET name = ? WHERE id = ?"));
    if (failed || !execWith(query, {name, childId}))
        return connection_->fail(query);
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
    QSqlQuery query(connection_->database.db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT t.id, t.shown, c.is_right, c.ms FROM plays p"
                                 " JOIN tasks t ON t.play = p.id LEFT JOIN choices c ON c.task = t.id"
                                 " WHERE p.child = ?")
                  + gameFilter(game) + QStringLiteral(" ORDER BY t.shown, t.id, c.seq"));
    if (!execWith(query, childAndGame(childId, game))) {
        connection_->fail(query);
        return days;
    }
    // One pass over the choices in order: a task's first row says whether
    // its first choice was right, its first right row how long that took.
    struct Day {
        int tasks = 0, firstTry = 0;
        QList<qint64> msToRight;
    };
    QMap<QDate, Day> byDay;
    QString task;
    Day* day = nullptr;
    bool rightSeen = false;
    while (query.next()) {
        const QString id = query.value(0).toString();
        const bool first = id != task;
        if (first) {
            task = id;
            day = &byDay[timeFromStored(query.value(1)).toLocalTime().date()];
            ++day->tasks;
            rightSeen = false;
        }
        if (query.value(2).isNull() || rightSeen || !query.value(2).toInt())
            continue;
        rightSeen = true;
        day->firstTry += first;
        day->msToRight.append(query.value(3).toLongLong());
    }
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it)
        days.append({it.key(), it->tasks, double(it->firstTry) / it->tasks, median(it->msToRight)});
    return days;
}

QList<Miss> JournalReader::mostMissed(const QString& childId, int game, int limit)
{
    QList<Miss> misses;
    if (!isOpen())
        return misses;
    // The answer of a board with two right tiles (a pair) is its first one:
    // both show the same picture.
    QSqlQuery query(connection_->database.db());
    query.prepare(QStringLiteral("SELECT a.file, a.item, b.file, b.item, COUNT(*) AS times FROM plays p"
                                 " JOIN tasks t ON t.play = p.id"
                                 " JOIN choices c ON c.task = t.id AND c.is_right = 0"
                                 " JOIN board_pictures b ON b.task = t.id AND b.tile = c.tile"
                                 " JOIN board_pictures a ON a.task = t.id AND a.tile = (SELECT MIN(f.tile)"
                                 " FROM board_pictures f WHERE f.task = t.id AND f.answer = 1)"
                                 " WHERE p.child = ?")
                  + gameFilter(game)
                  + QStringLiteral(" GROUP BY a.file, a.item, b.file, b.item"
                                   " ORDER BY times DESC, a.item, b.item, a.file, b.file LIMIT ?"));
    QVariantList values = childAndGame(childId, game);
    values.append(limit);
    if (!execWith(query, values)) {
        connection_->fail(query);
        return misses;
    }
    while (query.next())
        misses.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                       query.value(3).toString(), query.value(4).toInt()});
    return misses;
}

QList<PlaySummary> JournalReader::plays(const QString& childId, int game)
{
    QList<PlaySummary> plays;
    if (!isOpen())
        return plays;
    QSqlQuery query(connection_->database.db());
    query.prepare(QStringLiteral("SELECT p.id, p.game, p.folder, p.started, p.ended, p.verdict, p.seconds,"
                                 " (SELECT COUNT(*) FROM tasks t WHERE t.play = p.id),"
                                 " (SELECT COUNT(*) FROM tasks t JOIN choices c ON c.task = t.id"
                                 " WHERE t.play = p.id),"
                                 " (SELECT COUNT(*) FROM tasks t JOIN choices c ON c.task = t.id"
                                 " WHERE t.play = p.id AND c.is_right = 0)"
                                 " FROM plays p WHERE p.child = ?")
                  + gameFilter(game) + QStringLiteral(" ORDER BY p.started DESC, p.id"));
    if (!execWith(query, childAndGame(childId, game))) {
        connection_->fail(query);
        return plays;
    }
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
