#include "journal/journal_dialect.h"

#include "journal/journal_log.h"
#include "journal/journal_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrlQuery>

namespace journal::dialect {

namespace {

// A child's results are nobody else's business: a new journal file is
// readable by its owner only. SQLite gives its -wal and -shm files the
// rights of the journal file.
QString prepareFile(const QString& path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return JournalText::tr("the folder %1 cannot be made").arg(QDir::toNativeSeparators(info.absolutePath()));
    if (!info.exists()) {
        QFile file(path);
        // Another connection (the game's sender, another game) may make it
        // at the same moment.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
            !QFileInfo::exists(path))
            return file.errorString();
    }
    return {};
}

// A journal of ours that others may read is closed to them. Only once the
// file is known to be our journal: another program's file keeps its rights.
void closeToOthers(const QString& path)
{
    const auto othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QFile file(path);
    if (!(file.permissions() & othersMay))
        return;
    if (file.setPermissions(file.permissions() & ~othersMay))
        qCInfo(journalLog).noquote() << "the journal" << QDir::toNativeSeparators(path)
                                     << "could be read by other users; now only its owner can";
    else
        qCWarning(journalLog).noquote() << "the journal" << QDir::toNativeSeparators(path)
                                        << "can be read by other users and its rights cannot be changed:"
                                        << file.errorString();
}

QString openSqlite(const QString& path, const QString& connectionName, QSqlDatabase* db, int busyTimeoutMs)
{
    if (const QString problem = prepareFile(path); !problem.isEmpty())
        return problem;
    *db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db->setDatabaseName(path);
    db->setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db->open())
        return db->lastError().text();
    return {};
}

QString openServer(const QUrl& url, const QString& connectionName, QSqlDatabase* db, Patience patience)
{
    const QString database = url.path().mid(1);
    if (!url.isValid() || database.isEmpty() || database.contains(u'/'))
        return JournalText::tr("the address is not of the form postgresql://USER@HOST/DATABASE");
    *db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    if (!db->isValid())
        return JournalText::tr("the PostgreSQL driver of Qt SQL is not installed (libqt6sql6-psql)");
    // A local socket's folder comes as ?host=/run/postgresql, as libpq writes it.
    const QString socketFolder = QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    db->setHostName(url.host().isEmpty() ? socketFolder : url.host());
    if (url.port() > 0)
        db->setPort(url.port());
    db->setUserName(url.userName(QUrl::FullyDecoded));
    // A password written into the address would be in the clear wherever
    // the address is kept; the server's client library reads it from
    // ~/.pgpass (or PGPASSWORD) by itself.
    if (!url.password().isEmpty() || QUrlQuery(url).hasQueryItem(QStringLiteral("password")))
        return JournalText::tr(
            "the address holds a password; write it into ~/.pgpass instead (a line "
            "HOST:PORT:DATABASE:USER:PASSWORD, readable by you only) and leave it out of the address");
    db->setDatabaseName(database);
    // A server that does not answer never holds a game or the adults' view
    // for long: the connection is given up after 5 seconds, a statement after
    // 30, and a network that went quiet is noticed within seconds.
    db->setConnectOptions(patience == Patience::Brief
                              ? QStringLiteral("connect_timeout=2;options='-c statement_timeout=1000';"
                                               "tcp_user_timeout=1000")
                              : QStringLiteral("connect_timeout=5;options='-c statement_timeout=30000';"
                                               "keepalives_idle=5;keepalives_interval=2;keepalives_count=3;"
                                               "tcp_user_timeout=10000"));
    if (!db->open())
        return db->lastError().text().trimmed();
    return {};
}

bool run(QSqlDatabase& db, const QString& statement, QString* error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    *error = query.lastError().text();
    return false;
}

} // namespace

bool isSqlite(const QSqlDatabase& db)
{
    return db.driverName() == QLatin1String("QSQLITE");
}

QString clusteredTable(const QSqlDatabase& db)
{
    return isSqlite(db) ? QStringLiteral("WITHOUT ROWID") : QString();
}

QString open(const JournalLocation& location, const QString& connectionName, QSqlDatabase* db, int busyTimeoutMs,
             Patience patience)
{
    return location.isServer() ? openServer(location.server, connectionName, db, patience)
                               : openSqlite(location.sqliteFile, connectionName, db, busyTimeoutMs);
}

QSqlError beginWrite(QSqlDatabase& db)
{
    if (!isSqlite(db)) {
        if (db.transaction())
            return {};
        return db.lastError().isValid() ? db.lastError() : QSqlError(QStringLiteral("no transaction"));
    }
    // Qt's own transaction() begins a deferred one; COMMIT and ROLLBACK are
    // the same for both.
    QSqlQuery begin(db);
    if (begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return {};
    return begin.lastError();
}

QString checkOwnFile(QSqlDatabase& db)
{
    if (!isSqlite(db))
        return {};
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next())
        return query.lastError().text();
    const int id = query.value(0).toInt();
    if (id == applicationId)
        return {};
    QSqlQuery tables(db);
    if (!tables.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !tables.next())
        return tables.lastError().text();
    if (id == 0 && tables.value(0).toInt() == 0)
        return {}; // a new, empty file
    return JournalText::tr("this SQLite file is not a results journal of this program");
}

QString applyWriteSettings(QSqlDatabase& db)
{
    if (!isSqlite(db))
        return {};
    closeToOthers(db.databaseName());
    QString error;
    // NOTE: with the write-ahead log, synchronous=NORMAL keeps every
    // committed task through a killed or crashed game; only a power cut may
    // lose the last tasks, and the file stays sound even then. FULL would
    // wait for the disk after every task for that alone.
    QSqlQuery mode(db);
    if (!mode.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !mode.next())
        return mode.lastError().text();
    if (mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return JournalText::tr("the file cannot be written");
    // NOTE: a child's records lie all over a large journal; a page cache of
    // 64 MB (rather than 2 MB) keeps what one child's charts read in memory.
    if (!run(db, QStringLiteral("PRAGMA synchronous=NORMAL"), &error) ||
        !run(db, QStringLiteral("PRAGMA foreign_keys=ON"), &error) ||
        !run(db, QStringLiteral("PRAGMA cache_size=-65536"), &error))
        return error;
    QSqlQuery id(db);
    if (!id.exec(QStringLiteral("PRAGMA application_id")) || !id.next())
        return id.lastError().text();
    if (id.value(0).toInt() != applicationId &&
        !run(db, QStringLiteral("PRAGMA application_id=%1").arg(applicationId), &error))
        return error;
    return {};
}

} // namespace journal::dialect
