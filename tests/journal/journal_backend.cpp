/*
 * Prepares the journal location a test case works on and controls the PostgreSQL server behind it.
 * The constructor either names an SQLite file in the case's folder or connects to the configured
 * server and creates a database there. Failures travel as text, where an empty string means
 * success, so a caller must check for a reason before using the location. The server's address and
 * control program come from environment variables.
 */
#include "journal_backend.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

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
    // The process id keeps test processes running side by side apart, the counter the calls within
    // one: process 4120 makes journal_test_4120_1, then journal_test_4120_2.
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
    // Qt wants every QSqlDatabase and QSqlQuery on a connection gone before it is removed, hence
    // the block above. Both failures also pass through here, leaving the connection name free for
    // the next call.
    QSqlDatabase::removeDatabase(QStringLiteral("test-admin"));
    if (!unavailable->isEmpty())
        return {};
    QUrl url = server;
    url.setPath(u'/' + name);
    return url;
}

} // namespace

// Only the exact value 1 counts; unset or "true" means not required.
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
    // With -w pg_ctl returns once the action is complete, and -m fast disconnects clients instead
    // of waiting for them to leave.
    QStringList command = {QStringLiteral("-D"),   qEnvironmentVariable("PICTURE_GAMES_TEST_POSTGRES_DATA"),
                           QStringLiteral("-l"),   qEnvironmentVariable("PICTURE_GAMES_TEST_POSTGRES_LOG"),
                           QStringLiteral("-w"),   QStringLiteral("-m"),
                           QStringLiteral("fast"), action};
    // PostgreSQL runs as its own user when the tests run as root.
    if (const QString user = qEnvironmentVariable("PICTURE_GAMES_TEST_POSTGRES_USER"); !user.isEmpty()) {
        command = QStringList {QStringLiteral("-u"), user, QStringLiteral("--"), control} + command;
        program = QStringLiteral("runuser");
    }
    // posix_spawn, not QProcess: ThreadSanitizer cannot follow a fork of a
    // process that runs threads (the journal's), and spawning does not fork.
    std::vector<std::string> words {program.toStdString()};
    for (const QString& word : command)
        words.push_back(word.toStdString());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, so words must be complete by now and outlive
    // the spawn.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return QStringLiteral("pg_ctl %1 cannot be started").arg(action);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("pg_ctl %1 failed (see %2)")
            .arg(action, qEnvironmentVariable("PICTURE_GAMES_TEST_POSTGRES_LOG"));
    return {};
}

TestJournal::TestJournal(Backend backend)
{
    // The variable belongs to the whole process: a second TestJournal redirects it to its own
    // folder.
    qputenv("XDG_DATA_HOME", folder_.path().toLocal8Bit());
    if (backend == Backend::Sqlite)
        location_.sqliteFile = folder_.filePath(QStringLiteral("journal.sqlite"));
    else
        location_.server = freshServerDatabase(&unavailable_);
}
