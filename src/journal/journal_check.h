#pragma once

#include <QString>

namespace journal {

struct JournalCheck {
    bool sound = false;
    QString finding; // what is wrong, in SQLite's words; or why the file could not be read
};

// Reads every page of an SQLite journal file (PRAGMA quick_check) without
// changing a byte of it. Takes as long as reading the file once; meant for a
// thread of its own.
JournalCheck checkJournalFile(const QString& file);

} // namespace journal
