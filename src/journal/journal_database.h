#pragma once

#include "journal/journal_location.h"

#include <QSqlDatabase>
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
    explicit Database(const JournalLocation& location);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return error_.isEmpty(); }
    // Why the journal cannot be used, naming where it is.
    const QString& error() const { return error_; }
    const JournalLocation& location() const { return location_; }
    QSqlDatabase& db() { return db_; }

private:
    JournalLocation location_;
    QString name_;
    QSqlDatabase db_;
    QString error_;
};

// A new unique id for a child, a play or a task.
QString newId();

// Runs a prepared query with these values bound in order.
bool execWith(QSqlQuery& query, const QVariantList& values);

// A time as the journal keeps it, and back; an invalid time is NULL.
QVariant storedTime(const QDateTime& time);
QDateTime timeFromStored(const QVariant& value);
// Milliseconds, NULL when there are none.
QVariant storedMs(std::optional<qint64> ms);

} // namespace journal
