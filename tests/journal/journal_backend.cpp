#include "journal_backend.h"

#include <QCoreApplication>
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

TestJournal::TestJournal(Backend backend)
{
    if (backend == Backend::Sqlite)
        location_.sqliteFile = folder_.filePath(QStringLiteral("journal.sqlite"));
    else
        location_.server = freshServerDatabase(&unavailable_);
}
