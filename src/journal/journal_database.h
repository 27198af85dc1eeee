#pragma once

#include "journal/journal_dialect.h"
#include "journal/journal_location.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <optional>

namespace journal {

// One connection to the journal, made, used and closed on one thread: opens
// the SQLite file or the server, checks the journal is ours, and makes or
// migrates its tables.
class Database {
public:
    explicit Database(const JournalLocation& location, int busyTimeoutMs = 5000,
                      dialect::Patience patience = dialect::Patience::Usual);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return error_.isEmpty(); }
    // Why the journal cannot be used, naming where it is.
    const QString& error() const { return error_; }
    // What the database said when it could not be opened or made ready.
    const QSqlError& sqlError() const { return sqlError_; }
    const JournalLocation& location() const { return location_; }
    QSqlDatabase& db() { return db_; }

private:
    JournalLocation location_;
    QString name_;
    QSqlDatabase db_;
    QString error_;
    QSqlError sqlError_;
};

// A new unique id for a child, a play or a task: 25 digits and small letters
// (the UUID of earlier versions, 36 characters, repeated in every task and
// choice, made a quarter of the journal). It begins with the time it was
// made: ids made later sort later, so what is recorded together lies
// together in the journal, and one child's records are read without reading
// everyone's. Ids made by earlier versions stay as they are: a centre's
// server and exported files know the records by them.
QString newId();
// The same from a time and 74 random bits (the low 12 of `randomA`, the low
// 62 of `randomB`), for journals made from a seed.
QString timeOrderedId(qint64 msSinceEpoch, quint64 randomA, quint64 randomB);

// Runs a prepared query with these values bound in order.
bool execWith(QSqlQuery& query, const QVariantList& values);

// A time as the journal keeps it, and back; an invalid time is NULL.
QVariant storedTime(const QDateTime& time);
QDateTime timeFromStored(const QVariant& value);
// Milliseconds, NULL when there are none.
QVariant storedMs(std::optional<qint64> ms);

} // namespace journal
