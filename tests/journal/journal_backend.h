#pragma once

#include "journal/journal_location.h"

#include <QString>
#include <QTemporaryDir>

// A fresh, empty journal for one test case: an SQLite file in a folder of its
// own, or a new database on the test PostgreSQL server. The case's data folder
// (XDG_DATA_HOME, where a writer to a server keeps its local journal) is the
// same folder of its own.
class TestJournal {
public:
    enum class Backend { Sqlite, Postgres };
    explicit TestJournal(Backend backend);

    // Empty when the journal is ready; else why not (the server is missing).
    const QString& unavailable() const { return unavailable_; }
    const journal::JournalLocation& location() const { return location_; }
    // A folder for other files of the test.
    QString path(const QString& name) const { return folder_.filePath(name); }

    // Whether a missing test server fails the test instead of skipping it.
    static bool serverRequired();
    // Stops, starts or restarts the test run's server ("stop", "start",
    // "restart"); why not, or an empty text.
    static QString controlServer(const QString& action);

private:
    QTemporaryDir folder_;
    journal::JournalLocation location_;
    QString unavailable_;
};
