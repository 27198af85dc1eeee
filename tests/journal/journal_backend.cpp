#include "journal_backend.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Makes a database of its own for a test case on the server that
// PICTURE_GAMES_TEST_POSTGRES names; its address, or an empty URL and the
// reason.
QUrl freshServerDatabase(QString* unavailable)
{
    const QString named = qEnvironmentVariable("PICTURE_GAMES_TEST_POSTGRES");
    if (named.isEmpty()) {
        *unavailable = QStringLiteral("PICTURE_GAMES_TEST_POSTGRES is not set (scripts/with-postgres.sh sets it)");
        return {};
    }
    static int counter = 0;
    const QString name = QStringLiteral("journal_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    const QUrl server(named);
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("test-admin"));
        admin.setHostName(server.host().isEmpty() ? QUrlQuery(server).queryItemValue(QStringLiteral("host"))
                                                  : server.host());
        admin.setUserName(server.userName());
        admin.setDatabaseName(server.path().mid(1));
        if (!admin.open()) {
            *unavailable = QStringLiteral("the test server cannot be reached: ") + admin.lastError().text();
        } else {
            QSqlQuery query(admin);
            // The name is ours, made of digits and letters above.
            if (!query.exec(QStringLiteral("CREATE DATABASE ") + name))
                *unavailable = QStringLiteral("cannot make a test database: ") + query.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-admin"));
    if (!unavailable->isEmpty())
        return {};
    QUrl url = server;
    url.setPath(u'/' + name);
    return url;
}

} // namespace

bool TestJournal::serverRequired()
{
    return qEnvironmentVariable("PICTURE_GAMES_REQUIRE_POSTGRES") == QLatin1String("1");
}

QString TestJournal::controlServer(const QString& action)
{
    const QString control = qEnvironmentVariable("PICTURE_GAMES_TEST_POSTGRES_CTL");
    if (control.isEmpty())
        return QStringLiteral("PICTURE_GAMES_TEST_POSTGRES_CTL is not set (scripts/with-postgres.sh sets it)");
    QString program = control;
    QStringList command = {QStringLiteral("-D"),   qEnvironmentVariable("PICTURE_GAMES_TEST_POSTGRES_DATA"),
                           QStringLiteral("-l"),   qEnvironmentVariable("PICTURE_GAMES_TEST_POSTGRES_LOG"),
                           QStringLiteral("-w"),   QStringLiteral("-m"),
                           QStringLiteral("fast"), action};
    // PostgreSQL runs as its own user when the tests run as root.
    if (const QString user = qEnvironmentVariable("PICTURE_GAMES_TEST_POSTGRES_USER"); !user.isEmpty()) {
        command = QStringList {QStringLiteral("-u"), user, QStringLiteral("--"), control} + command;
        program = QStringLiteral("runuser");
    }
    QProcess process;
    process.start(program, command);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("pg_ctl %1 failed: %2")
            .arg(action, QString::fromLocal8Bit(process.readAllStandardError()));
    return {};
}

TestJournal::TestJournal(Backend backend)
{
    qputenv("XDG_DATA_HOME", folder_.path().toLocal8Bit());
    if (backend == Backend::Sqlite)
        location_.sqliteFile = folder_.filePath(QStringLiteral("journal.sqlite"));
    else
        location_.server = freshServerDatabase(&unavailable_);
}
