// What only an SQLite journal file meets: a journal of a newer program, a
// damaged file, its access rights, and where a journal is named.

#include "journal_backend.h"
#include "journal_samples.h"

#include "journal/journal_reader.h"
#include "journal/journal_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <atomic>

using journal::JournalReader;
using journal::JournalWriter;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void runSql(const QString& file, const QString& statement)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(statement));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// Counts the journal's warnings in the log while it lives.
class JournalWarnings {
public:
    JournalWarnings() { previous_ = qInstallMessageHandler(&JournalWarnings::handle); }
    ~JournalWarnings() { qInstallMessageHandler(previous_); }
    static int count() { return count_; }
    static void reset() { count_ = 0; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString&)
    {
        if (type == QtWarningMsg && qstrcmp(context.category, "picture-games.journal") == 0)
            ++count_;
    }
    static inline std::atomic<int> count_ {0};
    QtMessageHandler previous_;
};

// A journal made before children had settings of their own gains them when
// it is opened, and keeps what it held.
TEST(SqliteJournal, AJournalFromBeforeChildSettingsGainsThem)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    const QString file = test.location().sqliteFile;
    {
        JournalReader reader(test.location());
        ASSERT_TRUE(reader.addChild(QStringLiteral("Маша")));
    }
    runSql(file, QStringLiteral("DROP TABLE child_settings"));
    runSql(file, QStringLiteral("UPDATE journal_version SET version = 2"));

    JournalReader reader(test.location());
    ASSERT_TRUE(reader.isOpen()) << reader.error().toStdString();
    ASSERT_EQ(reader.children().size(), 1);
    const QString masha = reader.children()[0].id;
    EXPECT_TRUE(reader.setChildSetting(masha, QStringLiteral("Feedback"), QStringLiteral("0")));
    EXPECT_EQ(reader.childSettingsByName(QStringLiteral("Маша")).value(QStringLiteral("Feedback")),
              QStringLiteral("0"));
}

// A journal written by a newer program is refused by the reader and the
// writer alike, and not a byte of it changes.
TEST(SqliteJournal, NewerJournalIsRefusedAndLeftAsItIs)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    const QString file = test.location().sqliteFile;
    ASSERT_TRUE(JournalReader(test.location()).isOpen());
    runSql(file, QStringLiteral("UPDATE journal_version SET version = 99"));
    const QByteArray before = contentOf(file);

    JournalReader reader(test.location());
    EXPECT_FALSE(reader.isOpen());
    EXPECT_TRUE(reader.error().contains(QStringLiteral("newer"))) << reader.error().toStdString();
    EXPECT_TRUE(reader.children().isEmpty());
    {
        JournalWriter writer(test.location());
        writer.beginPlay({QStringLiteral("Маша"), 1, QStringLiteral("/g"), samples::at(1, 10)});
        writer.flush();
        EXPECT_TRUE(writer.failure().contains(QStringLiteral("newer")));
    }
    EXPECT_EQ(contentOf(file), before);
}

// A damaged journal: the writer says so once in the log, keeps the damaged
// file as it was beside the journal and records into a fresh one; the reader
// says what is wrong, and the file can be set aside by the adults' view too.
TEST(SqliteJournal, DamagedJournalIsKeptAndTheGamesRecordIntoAFreshOne)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    const QString file = test.location().sqliteFile;
    const auto damage = [&](const QString& child) {
        ASSERT_TRUE(JournalReader(test.location()).addChild(child));
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        damaged.write(QByteArray(100, '\x5a'));
    };
    damage(QStringLiteral("Маша"));
    const QByteArray broken = contentOf(file);
    {
        JournalReader reader(test.location());
        EXPECT_FALSE(reader.isOpen());
        EXPECT_TRUE(reader.error().contains(file)) << reader.error().toStdString();
    }

    JournalWarnings warnings;
    JournalWarnings::reset();
    {
        JournalWriter writer(test.location());
        for (int play = 0; play < 3; ++play) {
            const QString id = writer.beginPlay({QStringLiteral("Маша"), 1, QStringLiteral("/g"), samples::at(1, 10)});
            writer.recordTask(id, samples::catBoard(1, samples::at(1, 10), {samples::pick(1, true, 100)}));
            writer.endPlay(id, {samples::at(1, 11), QStringLiteral("Отлично!"), 60});
        }
        EXPECT_TRUE(writer.waitUntilDone(10000)) << writer.failure().toStdString();
    }
    EXPECT_EQ(JournalWarnings::count(), 1);
    const QStringList kept = QDir(test.path(QString())).entryList({QStringLiteral("journal.sqlite.broken-*")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(contentOf(test.path(kept[0])), broken);
    {
        JournalReader fresh(test.location());
        ASSERT_TRUE(fresh.isOpen()) << fresh.error().toStdString();
        ASSERT_EQ(fresh.children().size(), 1);
        EXPECT_EQ(fresh.children()[0].plays, 3);
    }

    damage(QStringLiteral("Петя"));
    QString keptAs;
    ASSERT_TRUE(JournalReader::setAsideBroken(test.location(), &keptAs));
    EXPECT_TRUE(keptAs.startsWith(file + QStringLiteral(".broken-"))) << keptAs.toStdString();
    JournalReader fresh(test.location());
    ASSERT_TRUE(fresh.isOpen()) << fresh.error().toStdString();
    EXPECT_TRUE(fresh.children().isEmpty());
}

// A journal set aside while a game records (by the adults' view's fresh
// start, or another game's) is let go: the next task goes to the journal now
// in its place, with the play it belongs to.
TEST(SqliteJournal, WriterFollowsAJournalSetAside)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    JournalWriter writer(test.location());
    const QString first = writer.beginPlay({QStringLiteral("Маша"), 1, QStringLiteral("/g"), samples::at(1, 10)});
    writer.recordTask(first, samples::catBoard(1, samples::at(1, 10), {samples::pick(1, true, 100)}));
    writer.flush();
    QString keptAs;
    ASSERT_TRUE(JournalReader::setAsideBroken(test.location(), &keptAs));
    writer.recordTask(first, samples::catBoard(2, samples::at(1, 11), {samples::pick(1, true, 100)}));
    writer.endPlay(first, {samples::at(1, 12), QStringLiteral("Отлично!"), 60});
    ASSERT_TRUE(writer.waitUntilDone(10000)) << writer.failure().toStdString();
    JournalReader fresh(test.location());
    ASSERT_EQ(fresh.children().size(), 1);
    EXPECT_EQ(fresh.children()[0].name, QStringLiteral("Маша"));
    const QList<journal::PlaySummary> plays = fresh.plays(fresh.children()[0].id, 0);
    ASSERT_EQ(plays.size(), 1);
    EXPECT_EQ(plays[0].tasks, 1);
    EXPECT_EQ(plays[0].verdict, QStringLiteral("Отлично!"));
}

// A child's results are for the family's eyes: a new journal is its owner's
// alone, and one that others could read is closed to them.
TEST(SqliteJournal, JournalFileIsReadableByItsOwnerOnly)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    const QString file = test.location().sqliteFile;
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser;
    ASSERT_TRUE(JournalReader(test.location()).isOpen());
    EXPECT_EQ(QFile::permissions(file) & ~user, ownerOnly);

    ASSERT_TRUE(QFile::setPermissions(file, ownerOnly | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(JournalReader(test.location()).isOpen());
    EXPECT_EQ(QFile::permissions(file) & ~user, ownerOnly);

    // Another program's database named as the journal is refused and keeps
    // its rights.
    const QString foreign = test.path(QStringLiteral("other.sqlite"));
    runSql(foreign, QStringLiteral("CREATE TABLE notes (text TEXT)"));
    const QFile::Permissions shared = ownerOnly | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(foreign, shared));
    journal::JournalLocation other;
    other.sqliteFile = foreign;
    EXPECT_FALSE(JournalReader(other).isOpen());
    EXPECT_EQ(QFile::permissions(foreign) & ~user, shared);
}

// Where a journal is named: a server's address, a local socket, or a file;
// a password written into the address is never shown, not even when the
// server cannot be reached.
TEST(JournalLocation, NamesItsPlaceWithoutThePassword)
{
    struct Case {
        QString text;
        bool server;
        QString described;
    };
    const QList<Case> cases {
        {QStringLiteral("postgresql://anna:secret@db.example:5433/journal"), true,
         QStringLiteral("postgresql://anna@db.example:5433/journal")},
        {QStringLiteral("postgres://anna@/journal?host=/run/postgresql"), true,
         QStringLiteral("postgres://anna@/journal?host=/run/postgresql")},
        {QStringLiteral("postgresql://anna@db.example/journal?password=secret&sslmode=require"), true,
         QStringLiteral("postgresql://anna@db.example/journal?sslmode=require&password=***")},
        {QStringLiteral("/home/anna/journal.sqlite"), false, QStringLiteral("/home/anna/journal.sqlite")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const journal::JournalLocation location = journal::journalLocationFromText(c.text);
        EXPECT_EQ(location.isServer(), c.server);
        EXPECT_EQ(location.describe(), c.described);
    }

    // An address with a password is refused, whether the server is there or
    // not, with a word on where the password belongs.
    TestJournal test(TestJournal::Backend::Sqlite);
    for (const QString& address :
         {QStringLiteral("postgresql://anna:secret@/journal?host=") + test.path(QStringLiteral("no-server")),
          QStringLiteral("postgresql://anna@/journal?password=secret&host=") +
              test.path(QStringLiteral("no-server"))}) {
        const journal::JournalLocation unreachable = journal::journalLocationFromText(address);
        JournalReader reader(unreachable);
        EXPECT_FALSE(reader.isOpen());
        EXPECT_TRUE(reader.error().contains(QStringLiteral("anna@"))) << reader.error().toStdString();
        EXPECT_TRUE(reader.error().contains(QStringLiteral("~/.pgpass"))) << reader.error().toStdString();
        EXPECT_FALSE(reader.error().contains(QStringLiteral("secret")));
        JournalWriter writer(unreachable, test.path(QStringLiteral("local.sqlite")));
        writer.flush();
        EXPECT_FALSE(writer.failure().isEmpty());
        EXPECT_FALSE(writer.failure().contains(QStringLiteral("secret")));
    }
}

} // namespace
