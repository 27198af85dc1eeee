#pragma once

#include <QSqlError>

// What a failed call to the journal means for the one who called, told by the
// database's own error code (SQLite's result code, PostgreSQL's SQLSTATE), so
// that it holds whatever language the database speaks.
namespace journal {

enum class FailureKind {
    Passing, // locked, busy, full, read-only, cut off: the same call may work later
    Damaged, // the file is not sound: nothing more is written to it
    Refused, // the record itself is refused (a child deleted meanwhile): trying again cannot help
};

FailureKind kindOf(const QSqlError& error);

// The file cannot be used because it is damaged (or is no database at all).
bool isDamage(const QSqlError& error);
// Another program holds the journal for now; waiting is the cure.
bool isLock(const QSqlError& error);

} // namespace journal
