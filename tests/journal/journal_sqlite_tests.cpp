// What only an SQLite journal file meets: a journal of a newer program, a
// damaged file, its access rights, and where a journal is named.

#include "journal_backend.h"
#include "journal_samples.h"

#include "journal/journal_reader.h"
#include "journal/journal_writer.h"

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

// A journal of the first version, made before children had settings of
// their own, gains them when it is opened, and keeps what it held.
TEST(SqliteJournal, AFirstVersionJournalGainsChildSettings)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    const QString file = test.location().sqliteFile;
    {
        JournalReader reader(test.location());
        ASSERT_TRUE(reader.addChild(QStringLiteral("Маша")));
    }
    runSql(file, QStringLiteral("DROP TABLE child_settings"));
    runSql(file, QStringLiteral("UPDATE journal_version SET version = 1"));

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

// A damaged journal: the writer says so once in the log and drops what it is
// given, the reader says what is wrong, and the file can be set aside for a
// fresh journal with the old one kept beside it.
TEST(SqliteJournal, DamagedJournalIsReportedOnceAndSetAside)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    const QString file = test.location().sqliteFile;
    ASSERT_TRUE(JournalReader(test.location()).addChild(QStringLiteral("Маша")));
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        damaged.write(QByteArray(100, '\x5a'));
    }
    const QByteArray broken = contentOf(file);

    JournalWarnings warnings;
    JournalWarnings::reset();
    {
        JournalWriter writer(test.location());
        for (int play = 0; play < 3; ++play) {
            const QString id = writer.beginPlay({QStringLiteral("Маша"), 1, QStringLiteral("/g"), samples::at(1, 10)});
            writer.recordTask(id, samples::catBoard(1, samples::at(1, 10), {samples::pick(1, true, 100)}));
            writer.endPlay(id, {samples::at(1, 11), QStringLiteral("Отлично!"), 60});
        }
        writer.flush();
        EXPECT_TRUE(writer.failure().contains(file)) << writer.failure().toStdString();
    }
    EXPECT_EQ(JournalWarnings::count(), 1);

    {
        JournalReader reader(test.location());
        EXPECT_FALSE(reader.isOpen());
        EXPECT_TRUE(reader.error().contains(file)) << reader.error().toStdString();
    }
    QString keptAs;
    ASSERT_TRUE(JournalReader::setAsideBroken(test.location(), &keptAs));
    EXPECT_TRUE(keptAs.startsWith(file + QStringLiteral(".broken-"))) << keptAs.toStdString();
    EXPECT_EQ(contentOf(keptAs), broken);

    JournalReader fresh(test.location());
    ASSERT_TRUE(fresh.isOpen()) << fresh.error().toStdString();
    EXPECT_TRUE(fresh.children().isEmpty());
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
        {QStringLiteral("/home/anna/journal.sqlite"), false, QStringLiteral("/home/anna/journal.sqlite")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const journal::JournalLocation location = journal::journalLocationFromText(c.text);
        EXPECT_EQ(location.isServer(), c.server);
        EXPECT_EQ(location.describe(), c.described);
    }

    TestJournal test(TestJournal::Backend::Sqlite);
    const journal::JournalLocation unreachable = journal::journalLocationFromText(
        QStringLiteral("postgresql://anna:secret@/journal?host=") + test.path(QStringLiteral("no-server")));
    JournalReader reader(unreachable);
    EXPECT_FALSE(reader.isOpen());
    EXPECT_TRUE(reader.error().contains(QStringLiteral("anna@"))) << reader.error().toStdString();
    EXPECT_FALSE(reader.error().contains(QStringLiteral("secret")));
    JournalWriter writer(unreachable);
    writer.flush();
    EXPECT_FALSE(writer.failure().isEmpty());
    EXPECT_FALSE(writer.failure().contains(QStringLiteral("secret")));
}

} // namespace
