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

// A postgresql:// (or postgres://) address names a server:
//   postgresql://USER@HOST[:PORT]/DB, or postgresql://USER@/DB?host=/socket/dir
// for a server on a local socket. A password is best kept in ~/.pgpass, which
// the server's client library reads by itself. Any other text is the path of
// an SQLite file.
JournalLocation journalLocationFromText(const QString& text);

// journal.sqlite in the game's data folder (~/.local/share/picture-games).
QString defaultJournalFile();

// PICTURE_GAMES_JOURNAL when it is set, else the SQLite file in the
// application data folder.
JournalLocation journalLocationFromEnvironment();

} // namespace journal
