// Nothing a child finished is lost when the journal meets trouble: another
// program's lock, a full disk, two games at once, a server restarted, down at
// the start, or reached from two computers at once.

#include "journal_backend.h"
#include "journal_samples.h"

#include "journal/child_settings_at_start.h"
#include "journal/journal_reader.h"
#include "journal/journal_sender.h"
#include "journal/journal_writer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <csignal>
#include <sys/resource.h>
#include <thread>

using journal::JournalReader;
using journal::JournalWriter;
using samples::at;
using samples::catBoard;
using samples::pick;

namespace {

constexpr int kDoneWithinMs = 60000;

// A play of `tasks` boards for `child`, handed over as a game does.
void playOn(JournalWriter& writer, const QString& child, int tasks, int day = 1)
{
    const QString play = writer.beginPlay({child, 1, QStringLiteral("/g"), at(day, 10)});
    for (int n = 1; n <= tasks; ++n)
        writer.recordTask(play, catBoard(n, at(day, 10, n), {pick(2, false, 300), pick(1, true, 100 * n)}));
    writer.endPlay(play, {at(day, 11), QStringLiteral("Отлично!"), 60});
}

// The tasks in a journal, by child name; every play is expected ended.
QMap<QString, int> tasksByChild(const journal::JournalLocation& location)
{
    QMap<QString, int> tasks;
    JournalReader reader(location);
    EXPECT_TRUE(reader.isOpen()) << reader.error().toStdString();
    for (const journal::ChildSummary& child : reader.children()) {
        for (const journal::PlaySummary& play : reader.plays(child.id, 0)) {
            tasks[child.name] += play.tasks;
            EXPECT_EQ(play.verdict, QStringLiteral("Отлично!")) << child.name.toStdString();
        }
    }
    return tasks;
}

// The journal's log lines while it lives, warnings and the rest apart.
class JournalLogLines {
public:
    JournalLogLines() { previous_ = qInstallMessageHandler(&JournalLogLines::handle); }
    ~JournalLogLines() { qInstallMessageHandler(previous_); }
    static int warnings() { return warnings_; }
    static int others() { return others_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString&)
    {
        if (qstrcmp(context.category, "picture-games.journal") == 0)
            ++(type == QtWarningMsg ? warnings_ : others_);
    }
    static inline std::atomic<int> warnings_ {0}, others_ {0};
    QtMessageHandler previous_;
};

// Another program holding an SQLite journal's write lock.
class ForeignLock {
public:
    explicit ForeignLock(const QString& file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    ~ForeignLock() { release(); }
    void release()
    {
        if (!QSqlDatabase::contains(QStringLiteral("foreign")))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("foreign"));
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    }
};

// A journal locked by another program for far longer than a write waits:
// the tasks wait in the writer and are all written once the lock is gone.
// The log says once that writing stopped and once that it goes on.
TEST(JournalFaults, ForeignLockIsWaitedOut)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    ASSERT_TRUE(JournalReader(test.location()).isOpen());
    const JournalLogLines log;
    ForeignLock lock(test.location().sqliteFile);
    JournalWriter writer(test.location());
    playOn(writer, QStringLiteral("Маша"), 12);
    writer.flush();
    EXPECT_FALSE(writer.failure().isEmpty());
    // Longer than any wait for a lock: the writer must keep the tasks itself.
    QThread::msleep(6000);
    lock.release();
    ASSERT_TRUE(writer.waitUntilDone(kDoneWithinMs)) << writer.failure().toStdString();
    EXPECT_EQ(writer.failure(), QString());
    EXPECT_EQ(tasksByChild(test.location()), (QMap<QString, int> {{QStringLiteral("Маша"), 12}}));
    EXPECT_EQ(JournalLogLines::warnings(), 1);
    EXPECT_EQ(JournalLogLines::others(), 1);
}

// Two games started together on one new journal both record everything.
TEST(JournalFaults, TwoGamesStartedTogetherBothRecord)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    constexpr int plays = 20, tasks = 10;
    {
        JournalWriter first(test.location()), second(test.location());
        std::thread one([&] {
            for (int p = 0; p < plays; ++p)
                playOn(first, QStringLiteral("Первый"), tasks);
        });
        for (int p = 0; p < plays; ++p)
            playOn(second, QStringLiteral("Второй"), tasks);
        one.join();
        EXPECT_TRUE(first.waitUntilDone(kDoneWithinMs)) << first.failure().toStdString();
        EXPECT_TRUE(second.waitUntilDone(kDoneWithinMs)) << second.failure().toStdString();
    }
    EXPECT_EQ(
        tasksByChild(test.location()),
        (QMap<QString, int> {{QStringLiteral("Второй"), plays * tasks}, {QStringLiteral("Первый"), plays * tasks}}));
}

// A disk that fills up: the file may grow no further than its first page
// for a while (a file size limit, as a full disk refuses), then it is freed.
TEST(JournalFaults, FullDiskThenFreedLosesNothing)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    ASSERT_TRUE(JournalReader(test.location()).isOpen());
    rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    {
        JournalWriter writer(test.location());
        rlimit full = before;
        full.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        playOn(writer, QStringLiteral("Маша"), 8);
        writer.flush();
        const QString failure = writer.failure();
        QThread::msleep(500);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
        EXPECT_FALSE(failure.isEmpty());
        EXPECT_TRUE(writer.waitUntilDone(kDoneWithinMs)) << writer.failure().toStdString();
    }
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(tasksByChild(test.location()), (QMap<QString, int> {{QStringLiteral("Маша"), 8}}));
}

// The cases on the test run's PostgreSQL server: the records go to the local
// journal first and are sent from there.
class SentJournal : public testing::Test {
protected:
    void SetUp() override
    {
        test_ = std::make_unique<TestJournal>(TestJournal::Backend::Postgres);
        if (const QString why = test_->unavailable(); !why.isEmpty()) {
            if (TestJournal::serverRequired())
                FAIL() << "PostgreSQL is required for this run: " << why.toStdString();
            GTEST_SKIP() << "no PostgreSQL test server: " << why.toStdString();
        }
        ASSERT_TRUE(JournalReader(server()).isOpen());
    }
    void TearDown() override
    {
        // A case that stopped the server leaves it running for the next.
        if (serverStopped_)
            TestJournal::controlServer(QStringLiteral("start"));
    }

    const journal::JournalLocation& server() const { return test_->location(); }
    QString local(const QString& name = QStringLiteral("local.sqlite")) const { return test_->path(name); }
    void control(const QString& action)
    {
        serverStopped_ = action == QLatin1String("stop");
        const QString problem = TestJournal::controlServer(action);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    }

    std::unique_ptr<TestJournal> test_;
    bool serverStopped_ = false;
};

// A server restarted in the middle of a play, or down when the game starts
// and up again later, has every task in the end, each once, and the local
// journal keeps all of them too.
TEST_F(SentJournal, ServerRestartedOrDownLosesNothing)
{
    {
        JournalWriter writer(server(), local());
        playOn(writer, QStringLiteral("Маша"), 5, 1);
        ASSERT_TRUE(writer.waitUntilDone(kDoneWithinMs)) << writer.failure().toStdString();
        control(QStringLiteral("restart"));
        playOn(writer, QStringLiteral("Маша"), 7, 2);
        EXPECT_TRUE(writer.waitUntilDone(kDoneWithinMs)) << writer.failure().toStdString();
    }
    control(QStringLiteral("stop"));
    {
        JournalWriter writer(server(), local());
        playOn(writer, QStringLiteral("Петя"), 4, 3);
        writer.flush();
        EXPECT_FALSE(writer.failure().isEmpty());
        QString error;
        // The play (its start and end are one record) and its tasks.
        EXPECT_EQ(journal::recordsWaitingToBeSent(local(), &error), 5) << error.toStdString();
        control(QStringLiteral("start"));
        EXPECT_TRUE(writer.waitUntilDone(kDoneWithinMs)) << writer.failure().toStdString();
    }
    const QMap<QString, int> all {{QStringLiteral("Маша"), 12}, {QStringLiteral("Петя"), 4}};
    EXPECT_EQ(tasksByChild(server()), all);
    journal::JournalLocation here;
    here.sqliteFile = local();
    EXPECT_EQ(tasksByChild(here), all);
    QString error;
    EXPECT_EQ(journal::recordsWaitingToBeSent(local(), &error), 0) << error.toStdString();
}

// What waits when the game closes is sent by the next game; what was sent
// and is sent again (the outbox's end cut off before it was noted) adds
// nothing twice.
TEST_F(SentJournal, WhatWaitsIsSentOnceByTheNextGame)
{
    control(QStringLiteral("stop"));
    {
        JournalWriter writer(server(), local());
        playOn(writer, QStringLiteral("Маша"), 3);
        writer.flush();
    }
    control(QStringLiteral("start"));
    {
        JournalWriter writer(server(), local());
        ASSERT_TRUE(writer.waitUntilDone(kDoneWithinMs)) << writer.failure().toStdString();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outbox"));
        db.setDatabaseName(local());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO outbox (id, kind, mark) SELECT id, 2, id FROM tasks")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO outbox (id, kind, mark) SELECT id, 1, id FROM plays")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("outbox"));
    {
        JournalWriter writer(server(), local());
        ASSERT_TRUE(writer.waitUntilDone(kDoneWithinMs)) << writer.failure().toStdString();
    }
    EXPECT_EQ(tasksByChild(server()), (QMap<QString, int> {{QStringLiteral("Маша"), 3}}));
}

// The server's processes, by id: the one in postmaster.pid and its children.
QList<pid_t> serverProcesses()
{
    QFile pidFile(qEnvironmentVariable("PICTURE_GAMES_TEST_POSTGRES_DATA") + QStringLiteral("/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return {};
    const pid_t postmaster = pidFile.readLine().trimmed().toInt();
    QList<pid_t> processes {postmaster};
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the parent is the second field after the name.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1 && after[1].toInt() == postmaster)
            processes.append(entry.toInt());
    }
    return processes;
}

// A server that hangs (every process of it stopped) never holds the game's
// end: the game closes, what it recorded is kept here, and it is sent by the
// next game once the server answers again.
TEST_F(SentJournal, HungServerNeverHoldsTheGamesEnd)
{
    QList<pid_t> processes;
    {
        JournalWriter writer(server(), local());
        playOn(writer, QStringLiteral("Маша"), 2, 1);
        ASSERT_TRUE(writer.waitUntilDone(kDoneWithinMs)) << writer.failure().toStdString();
        // With the writer's own connection among them.
        processes = serverProcesses();
        ASSERT_GT(processes.size(), 1);
        for (pid_t process : processes)
            kill(process, SIGSTOP);
        playOn(writer, QStringLiteral("Маша"), 3, 2);
        writer.waitUntilDone(1000);
    }
    for (pid_t process : processes)
        kill(process, SIGCONT);
    QString error;
    EXPECT_EQ(journal::recordsWaitingToBeSent(local(), &error), 4) << error.toStdString();
    {
        JournalWriter writer(server(), local());
        EXPECT_TRUE(writer.waitUntilDone(kDoneWithinMs)) << writer.failure().toStdString();
    }
    EXPECT_EQ(tasksByChild(server()), (QMap<QString, int> {{QStringLiteral("Маша"), 5}}));
}

// The same new child played on two computers at once is one child on the
// server, with the plays of both.
TEST_F(SentJournal, OneNameIsOneChildOnTheServer)
{
    for (int trial = 0; trial < 4; ++trial) {
        const QString name = QStringLiteral("Новенький %1").arg(trial);
        JournalWriter first(server(), local(QStringLiteral("first-%1.sqlite").arg(trial)));
        JournalWriter second(server(), local(QStringLiteral("second-%1.sqlite").arg(trial)));
        std::thread one([&] { playOn(first, name, 2); });
        playOn(second, name, 3);
        one.join();
        EXPECT_TRUE(first.waitUntilDone(kDoneWithinMs)) << first.failure().toStdString();
        EXPECT_TRUE(second.waitUntilDone(kDoneWithinMs)) << second.failure().toStdString();
    }
    JournalReader reader(server());
    const QList<journal::ChildSummary> children = reader.children();
    ASSERT_EQ(children.size(), 4);
    for (const journal::ChildSummary& child : children)
        EXPECT_EQ(child.plays, 2) << child.name.toStdString();
}

// A game about to start never waits for a server that is down or hangs: the
// child's settings come from the copy this computer kept the last time the
// server answered, and the server's own settings again once it answers.
TEST_F(SentJournal, AGameStartsOnTheKeptSettingsWhileTheServerIsAway)
{
    const QString name = QStringLiteral("Ваня");
    std::optional<QString> child;
    {
        JournalReader reader(server());
        child = reader.addChild(name);
        ASSERT_TRUE(child) << reader.error().toStdString();
        ASSERT_TRUE(reader.setChildSetting(*child, QStringLiteral("ScanInterval"), QStringLiteral("1500")));
    }
    const QMap<QString, QString> kept {{QStringLiteral("ScanInterval"), QStringLiteral("1500")}};
    journal::StartSettings read = journal::childSettingsAtStart(server(), name, local());
    EXPECT_FALSE(read.fromLocalCopy);
    EXPECT_EQ(read.settings, kept);
    // Changed on the server after this computer's copy was made.
    ASSERT_TRUE(
        JournalReader(server()).setChildSetting(*child, QStringLiteral("ScanInterval"), QStringLiteral("2000")));

    struct Away {
        const char* name;
        std::function<void()> leave, come_back;
    };
    QList<pid_t> stopped;
    const Away ways[] = {
        {"stopped", [&] { control(QStringLiteral("stop")); }, [&] { control(QStringLiteral("start")); }},
        {"hung",
         [&] {
             stopped = serverProcesses();
             for (pid_t process : stopped)
                 kill(process, SIGSTOP);
         },
         [&] {
             for (pid_t process : stopped)
                 kill(process, SIGCONT);
         }},
    };
    for (const Away& away : ways) {
        SCOPED_TRACE(away.name);
        away.leave();
        QElapsedTimer waited;
        waited.start();
        read = journal::childSettingsAtStart(server(), name, local());
        const qint64 ms = waited.elapsed();
        const journal::StartSettings stranger =
            journal::childSettingsAtStart(server(), QStringLiteral("Никто"), local());
        away.come_back();
        EXPECT_TRUE(read.fromLocalCopy);
        EXPECT_EQ(read.settings, kept);
        EXPECT_LT(ms, 3000) << "the old limit was the 5 s of a connection";
        EXPECT_TRUE(stranger.fromLocalCopy);
        EXPECT_TRUE(stranger.settings.isEmpty());
    }
    read = journal::childSettingsAtStart(server(), name, local());
    EXPECT_FALSE(read.fromLocalCopy);
    EXPECT_EQ(read.settings, (QMap<QString, QString> {{QStringLiteral("ScanInterval"), QStringLiteral("2000")}}));
}

} // namespace
