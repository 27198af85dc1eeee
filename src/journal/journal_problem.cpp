/*
 * Turns a database error into the kind of problem shown to the user, going by error codes, with
 * separate rules for a PostgreSQL server and an SQLite file.
 */
#include "journal/journal_problem.h"

#include "journal/journal_failure.h"

namespace journal {

namespace {

// SQLite's primary result codes (sqlite3.h).
constexpr int sqliteReadOnly = 8, sqliteFull = 13, sqliteCannotOpen = 14;

JournalProblem::Kind kindOnServer(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    // Class 08: connection exceptions; 57P: the server shut down or restarted.
    if (error.type() == QSqlError::ConnectionError || code.isEmpty() || code.startsWith(QLatin1String("08")) ||
        code.startsWith(QLatin1String("57P")))
        return JournalProblem::Kind::Unreachable;
    if (code == QLatin1String("53100"))
        return JournalProblem::Kind::DiskFull;
    if (isLock(error))
        return JournalProblem::Kind::Locked;
    return JournalProblem::Kind::Other;
}

JournalProblem::Kind kindInFile(const QSqlError& error)
{
    // A refusal by the journal's own rules, such as a name already taken, carries no database
    // error.
    if (!error.isValid())
        return JournalProblem::Kind::Other;
    if (isDamage(error))
        return JournalProblem::Kind::Damaged;
    if (isLock(error))
        return JournalProblem::Kind::Locked;
    // SQLite's extended codes keep the primary code in the low byte: 1032 & 0xff is 8, read-only.
    // A code that is not a number becomes 0 and falls to Other.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case sqliteReadOnly:
    case sqliteCannotOpen:
        return JournalProblem::Kind::ReadOnly;
    case sqliteFull:
        return JournalProblem::Kind::DiskFull;
    default:
        return JournalProblem::Kind::Other;
    }
}

} // namespace

JournalProblem JournalProblem::of(const QSqlError& error, const QString& said, bool server)
{
    return {server ? kindOnServer(error) : kindInFile(error), said};
}

} // namespace journal
