#pragma once

#include "journal/journal_database.h"
#include "journal/journal_reader.h"

#include <QSqlError>
#include <QSqlQuery>

namespace journal {

// The reader's connection, shared by the files that implement the reader.
class JournalReader::Connection {
public:
    explicit Connection(const JournalLocation& location) : database(location) {}

    // Keeps the reason of a failed call for JournalReader::error().
    bool fail(const QString& reason, const QSqlError& error = {})
    {
        lastError = reason;
        lastSqlError = error;
        return false;
    }
    bool fail(const QSqlQuery& query) { return fail(query.lastError().text(), query.lastError()); }
    // A new question: what failed before is forgotten.
    void ask()
    {
        lastError.clear();
        lastSqlError = QSqlError();
    }

    Database database;
    QString lastError;
    QSqlError lastSqlError;
};

} // namespace journal
