#pragma once

#include <QString>
#include <QUrl>

namespace journal {

// Where the journal lives: an SQLite file (by default journal.sqlite in the
// application data folder), or a PostgreSQL database for a centre with
// several computers, named as postgresql://USER@HOST/DB.
struct JournalLocation {
    QString sqliteFile; // used when `server` is empty
    QUrl server;

    bool isServer() const { return !server.isEmpty(); }
    // For messages and the log: never shows a password.
    QString describe() const;
};

// PICTURE_GAMES_JOURNAL when it is set, else the SQLite file in the
// application data folder.
JournalLocation journalLocationFromEnvironment();

} // namespace journal
