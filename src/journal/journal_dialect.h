#pragma once

#include "journal/journal_location.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// Everything that differs between an SQLite journal and one on a PostgreSQL
// server. The tables, the queries and the migrations are the same SQL for
// both; only connecting and the SQLite file's own settings live here.
namespace journal::dialect {

// Our mark in an SQLite file's header, so that a journal can be told from any
// other SQLite file ("PGJ1").
constexpr int applicationId = 0x50474a31;

// How long a server is waited for. Usually a connection is given up after
// 5 seconds and a statement after 30; a question asked while a child waits
// for the game to start (Brief) is given up after about a second (libpq
// waits at least 2 seconds for a connection).
enum class Patience { Usual, Brief };

// Adds a connection of the right driver under `connectionName` and opens it;
// an SQLite file waits at most `busyTimeoutMs` for another program's lock.
// An empty string when open, else the reason.
QString open(const JournalLocation& location, const QString& connectionName, QSqlDatabase* db, int busyTimeoutMs = 5000,
             Patience patience = Patience::Usual);

// Begins a transaction that is to write: on SQLite it takes the write lock at
// once (BEGIN IMMEDIATE), waiting out another writer for the busy timeout,
// instead of failing at its first write when another connection wrote since
// it read. What the database said when it could not begin; no error when it did.
QSqlError beginWrite(QSqlDatabase& db);

// Checks that an open SQLite file is empty or a journal of ours before
// anything is written to it; empty when it is, else the reason. Always
// empty on a server.
QString checkOwnFile(QSqlDatabase& db);

// The settings an SQLite journal is written with (write-ahead log, foreign
// keys, our application id); nothing on a server. Runs after the schema is
// known to be ours.
QString applyWriteSettings(QSqlDatabase& db);

// What follows CREATE TABLE (...) for a table that is mostly looked up by
// its whole key: SQLite then keeps the rows in the key's b-tree itself
// (WITHOUT ROWID), one search instead of two; a server needs nothing.
QString clusteredTable(const QSqlDatabase& db);

bool isSqlite(const QSqlDatabase& db);

} // namespace journal::dialect
