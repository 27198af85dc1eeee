#include "journal/journal_failure.h"

namespace journal {

namespace {

// SQLite's primary result codes (sqlite3.h).
constexpr int sqliteBusy = 5, sqliteLocked = 6, sqliteCorrupt = 11, sqliteConstraint = 19, sqliteNotADatabase = 26;

bool fromSqlite(const QSqlError& error)
{
    // PostgreSQL's SQLSTATE is five characters, digits and capitals; SQLite's
    // code is a plain number.
    bool number = false;
    error.nativeErrorCode().toInt(&number);
    return number;
}

} // namespace

bool isDamage(const QSqlError& error)
{
    if (!fromSqlite(error))
        return error.nativeErrorCode() == QLatin1String("XX001") || error.nativeErrorCode() == QLatin1String("XX002");
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

bool isLock(const QSqlError& error)
{
    if (!fromSqlite(error))
        return error.nativeErrorCode() == QLatin1String("55P03"); // lock_not_available
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == sqliteBusy || code == sqliteLocked;
}

FailureKind kindOf(const QSqlError& error)
{
    if (isDamage(error))
        return FailureKind::Damaged;
    const QString code = error.nativeErrorCode();
    if (fromSqlite(error))
        return (code.toInt() & 0xff) == sqliteConstraint ? FailureKind::Refused : FailureKind::Passing;
    // Class 23: integrity constraint violation; 22: data exception.
    if (code.startsWith(QLatin1String("23")) || code.startsWith(QLatin1String("22")))
        return FailureKind::Refused;
    return FailureKind::Passing;
}

} // namespace journal
