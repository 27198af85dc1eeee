// The journal's cases, each run on an SQLite file and on a PostgreSQL server.

#include "journal_backend.h"
#include "journal_samples.h"

#include "journal/journal_database.h"
#include "journal/journal_dialect.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <thread>

using journal::Input;
using journal::JournalReader;
using journal::JournalWriter;
using samples::at;
using samples::catBoard;
using samples::pick;

namespace {

class JournalOnBothBackends : public testing::TestWithParam<TestJournal::Backend> {
protected:
    void SetUp() override
    {
        journal_ = std::make_unique<TestJournal>(GetParam());
        const QString why = journal_->unavailable();
        if (why.isEmpty())
            return;
        if (TestJournal::serverRequired())
            FAIL() << "PostgreSQL is required for this run: " << why.toStdString();
        GTEST_SKIP() << "no PostgreSQL test server: " << why.toStdString();
    }

    const journal::JournalLocation& location() const { return journal_->location(); }

    std::unique_ptr<TestJournal> journal_;
};

// The rows after the byte order mark that tells spreadsheets the file is UTF-8.
QString csvOf(JournalReader& reader, const QString& childId = {}, int game = 0)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(reader.exportCsv(buffer, childId, game)) << reader.error().toStdString();
    EXPECT_TRUE(buffer.data().startsWith("\xEF\xBB\xBF"));
    return QString::fromUtf8(buffer.data().mid(3));
}

QString idOf(JournalReader& reader, const QString& name)
{
    for (const journal::ChildSummary& child : reader.children()) {
        if (child.name == name)
            return child.id;
    }
    return {};
}

// A play of match the category with the given boards, written and flushed.
QString writePlay(const journal::JournalLocation& location, const QString& child, int game,
                  const QList<journal::Task>& tasks, const QString& folder = QStringLiteral("/games/demo"))
{
    JournalWriter writer(location);
    const QDateTime started = tasks.isEmpty() ? at(1, 9) : tasks.first().shown;
    const QString id = writer.beginPlay({child, game, folder, started});
    for (const journal::Task& task : tasks)
        writer.recordTask(id, task);
    writer.endPlay(id, {started.addSecs(60), QStringLiteral("Хорошо!"), 60});
    writer.flush();
    EXPECT_EQ(writer.failure(), QString());
    return id;
}

// A play is read back as it was written: the child made on first use and
// found again by name, the play's figures, an unfinished play without an end.
TEST_P(JournalOnBothBackends, PlayIsReadBackAsWritten)
{
    QString finished, unfinished;
    {
        JournalWriter writer(location());
        finished = writer.beginPlay({QStringLiteral("Маша"), 1, QStringLiteral("/игры/Звери"), at(1, 10)});
        EXPECT_FALSE(finished.isEmpty());
        writer.recordTask(finished,
                          catBoard(1, at(1, 10), {pick(2, false, 800), pick(1, true, 1500, Input::Keyboard)}));
        writer.recordTask(finished, catBoard(2, at(1, 10, 1), {pick(1, true, 900, Input::Switch)}));
        writer.endPlay(finished, {at(1, 10, 2), QStringLiteral("Отлично!"), 95});
        unfinished = writer.beginPlay({QStringLiteral("Маша"), 3, QStringLiteral("/игры/Звери"), at(2, 9)});
        writer.flush();
        EXPECT_EQ(writer.failure(), QString());
    }
    JournalReader reader(location());
    ASSERT_TRUE(reader.isOpen()) << reader.error().toStdString();
    const QList<journal::ChildSummary> children = reader.children();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0].name, QStringLiteral("Маша"));
    EXPECT_EQ(children[0].plays, 2);
    EXPECT_EQ(children[0].lastPlay, at(2, 9));

    const QList<journal::PlaySummary> plays = reader.plays(children[0].id, 0);
    ASSERT_EQ(plays.size(), 2);
    EXPECT_EQ(plays[0].id, unfinished); // the latest first
    EXPECT_FALSE(plays[0].ended.isValid());
    EXPECT_EQ(plays[0].tasks, 0);
    const journal::PlaySummary& play = plays[1];
    EXPECT_EQ(play.id, finished);
    EXPECT_EQ(finished.size(), 25); // see IdsMadeLaterSortLater
    EXPECT_EQ(play.game, 1);
    EXPECT_EQ(play.folder, QStringLiteral("/игры/Звери"));
    EXPECT_EQ(play.started, at(1, 10));
    EXPECT_EQ(play.ended, at(1, 10, 2));
    EXPECT_EQ(play.verdict, QStringLiteral("Отлично!"));
    EXPECT_EQ(play.seconds, 95);
    EXPECT_EQ(play.tasks, 2);
    EXPECT_EQ(play.choices, 3);
    EXPECT_EQ(play.wrong, 1);
    EXPECT_EQ(reader.plays(children[0].id, 1).size(), 1);
    EXPECT_TRUE(reader.plays(children[0].id, 2).isEmpty());
}

// An id is 25 digits and small letters that begin with the time it was made,
// so records made together lie together and a journal's ids sort by time,
// in SQLite's order and in the server's alike. Ids made by earlier versions
// (UUIDs) are kept and read as they are.
TEST_P(JournalOnBothBackends, IdsMadeLaterSortLater)
{
    constexpr quint64 all = ~quint64(0);
    const qint64 now = QDateTime(QDate(2026, 3, 2), QTime(10, 0)).toMSecsSinceEpoch();
    // In the order made; the random parts as far apart as they go.
    const QStringList made = {
        journal::timeOrderedId(0, 0, 0),
        journal::timeOrderedId(now, all, all),
        journal::timeOrderedId(now + 1, 0, 0),
        journal::timeOrderedId(now + 1, 0, 1),
        journal::timeOrderedId(now + 1, 1, 0),
        journal::timeOrderedId(now + 3600000LL * 24 * 365 * 100, 0, 0),
        journal::timeOrderedId((qint64(1) << 48) - 1, all, all),
    };
    for (const QString& id : made) {
        EXPECT_EQ(id.size(), 25) << id.toStdString();
        for (QChar c : id)
            EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'v')) << id.toStdString();
    }
    EXPECT_EQ(QSet<QString>(made.cbegin(), made.cend()).size(), made.size());

    journal::Database database(location());
    ASSERT_TRUE(database.isOpen()) << database.error().toStdString();
    QSqlQuery query(database.db());
    query.prepare(QStringLiteral("INSERT INTO children (id, name, created) VALUES (?, ?, 0)"));
    for (qsizetype i = made.size() - 1; i >= 0; --i)
        ASSERT_TRUE(journal::execWith(query, {made[i], made[i]})) << query.lastError().text().toStdString();
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT id FROM children ORDER BY id")));
    QStringList sorted;
    while (query.next())
        sorted.append(query.value(0).toString());
    EXPECT_EQ(sorted, made);
}

// Days are split at local midnight; a day's share counts the tasks whose
// first choice was right, its median the time to the first right choice.
// Wrong choices are paired with the board's answer, most frequent first.
TEST_P(JournalOnBothBackends, DaysAndMostMissedOnKnownPlays)
{
    const QString child = QStringLiteral("Маша");
    writePlay(location(), child, 1,
              {catBoard(1, at(1, 10), {pick(1, true, 1000)}),
               catBoard(2, at(1, 10, 1), {pick(2, false, 500), pick(1, true, 3000)}),
               // 20:30 UTC on the 1st, still the 1st here
               catBoard(3, at(1, 23, 30), {pick(1, true, 2000)})});
    writePlay(location(), child, 1,
              {// 21:30 UTC on the 1st, but the 2nd here
               catBoard(1, at(2, 0, 30), {pick(2, false, 100), pick(3, false, 200), pick(1, true, 4000)}),
               catBoard(2, at(2, 0, 31), {})});
    // Another game's mistakes stay out of this game's figures.
    writePlay(location(), child, 3, {catBoard(1, at(1, 11), {pick(3, false, 10), pick(3, false, 20)})});

    JournalReader reader(location());
    const QString id = idOf(reader, child);
    const QList<journal::DayFigures> days = reader.days(id, 1);
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].day, QDate(2026, 3, 1));
    EXPECT_EQ(days[0].tasks, 3);
    EXPECT_DOUBLE_EQ(days[0].firstTryShare, 2.0 / 3);
    EXPECT_DOUBLE_EQ(days[0].medianMsToRight, 2000);
    EXPECT_EQ(days[1].day, QDate(2026, 3, 2));
    EXPECT_EQ(days[1].tasks, 2);
    EXPECT_DOUBLE_EQ(days[1].firstTryShare, 0);
    EXPECT_DOUBLE_EQ(days[1].medianMsToRight, 4000);

    const QList<journal::Miss> misses = reader.mostMissed(id, 1, 10);
    ASSERT_EQ(misses.size(), 2);
    EXPECT_EQ(misses[0].answerItem, QStringLiteral("Кошка"));
    EXPECT_EQ(misses[0].answerFile, QStringLiteral("Pictures/C01/01.jpg"));
    EXPECT_EQ(misses[0].chosenItem, QStringLiteral("Собака"));
    EXPECT_EQ(misses[0].chosenFile, QStringLiteral("Pictures/C01/02.jpg"));
    EXPECT_EQ(misses[0].times, 2);
    EXPECT_EQ(misses[1].chosenItem, QStringLiteral("Мяч"));
    EXPECT_EQ(misses[1].times, 1);
    EXPECT_EQ(reader.mostMissed(id, 1, 1).size(), 1);
    EXPECT_EQ(reader.mostMissed(id, 3, 10).value(0).times, 2);
    EXPECT_TRUE(reader.days(id, 2).isEmpty());
}

// One row per choice, fields with commas, quotes and line breaks quoted as
// RFC 4180 says, everything else as written; one child or every child.
TEST_P(JournalOnBothBackends, CsvExportQuotesWhatNeedsIt)
{
    journal::Task task = catBoard(1, at(1, 10), {pick(3, false, 800), pick(1, true, 1500, Input::Keyboard)});
    task.pictures[0].item = QStringLiteral("Кот\nрыжий");
    const QString play = writePlay(location(), QStringLiteral("Маша \"Ш\", 5"), 1, {task}, QStringLiteral("/игры/a,b"));
    writePlay(location(), QStringLiteral("Петя"), 2, {catBoard(1, at(2, 10), {pick(1, true, 700)})});

    JournalReader reader(location());
    const QString rows = QStringLiteral("2026-03-01T10:00:00+03:00,\"Маша \"\"Ш\"\", 5\",1,\"/игры/a,b\",%1,1,"
                                        "\"Кот\nрыжий\",Мяч,0,800,mouse\n"
                                        "2026-03-01T10:00:00+03:00,\"Маша \"\"Ш\"\", 5\",1,\"/игры/a,b\",%1,1,"
                                        "\"Кот\nрыжий\",\"Кот\nрыжий\",1,1500,keyboard\n")
                             .arg(play);
    const QString header = QStringLiteral("started,child,game,folder,play,task,answer,chosen,right,ms,input\n");
    EXPECT_EQ(csvOf(reader, idOf(reader, QStringLiteral("Маша \"Ш\", 5"))), header + rows);
    EXPECT_EQ(csvOf(reader, QString(), 1), header + rows); // the one play of game 1
    const QString all = csvOf(reader);
    EXPECT_TRUE(all.startsWith(header + rows));
    EXPECT_TRUE(all.endsWith(QStringLiteral(",Петя,2,/games/demo,%1,1,Кошка,Кошка,1,700,mouse\n")
                                 .arg(reader.plays(idOf(reader, QStringLiteral("Петя")), 0).value(0).id)));
}

// Text that a spreadsheet would run as a formula is written as text, with a
// leading ', wherever it stands; the same characters inside are left alone.
TEST_P(JournalOnBothBackends, CsvExportKeepsFormulasText)
{
    struct Case {
        QString name, written;
    };
    const QList<Case> cases {
        {QStringLiteral("=HYPERLINK(\"http://x\",\"Маша\")"),
         QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\",\"\"Маша\"\")\"")},
        {QStringLiteral("+79991234567"), QStringLiteral("'+79991234567")},
        {QStringLiteral("-1"), QStringLiteral("'-1")},
        {QStringLiteral("@SUM(A1)"), QStringLiteral("'@SUM(A1)")},
        {QStringLiteral("\tМаша"), QStringLiteral("'\tМаша")},
        {QStringLiteral("\rМаша"), QStringLiteral("\"'\rМаша\"")},
        {QStringLiteral("Маша = Мария"), QStringLiteral("Маша = Мария")},
    };
    for (const Case& c : cases)
        writePlay(location(), c.name, 1, {catBoard(1, at(1, 10), {pick(1, true, 700)})});
    JournalReader reader(location());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QStringList lines = csvOf(reader, idOf(reader, c.name)).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[1].section(u',', 1, -10), c.written);
    }
}

// A child's journal exported from one journal is imported into another as
// the same child (by its unique id); importing it again adds nothing, and a
// different child who only shares the name is kept apart.
TEST_P(JournalOnBothBackends, ChildMovesToAnotherJournalOnce)
{
    writePlay(location(), QStringLiteral("Маша"), 1,
              {catBoard(1, at(1, 10), {pick(2, false, 500), pick(1, true, 900)})});
    writePlay(location(), QStringLiteral("Маша"), 2, {catBoard(1, at(2, 10), {pick(1, true, 700)})});
    writePlay(location(), QStringLiteral("Петя"), 1, {catBoard(1, at(3, 10), {pick(1, true, 600)})});
    JournalReader home(location());
    const QString masha = idOf(home, QStringLiteral("Маша"));
    const QString file = journal_->path(QStringLiteral("Маша.journal"));
    ASSERT_TRUE(home.exportChild(masha, file)) << home.error().toStdString();
    if (!location().isServer()) { // never over the journal itself
        EXPECT_FALSE(home.exportChild(masha, location().sqliteFile));
    }

    TestJournal office(GetParam());
    ASSERT_EQ(office.unavailable(), QString());
    JournalReader reader(office.location());
    const auto namesake = reader.addChild(QStringLiteral("Маша"));
    ASSERT_TRUE(namesake);

    const JournalReader::ImportResult first = reader.importFile(file);
    EXPECT_TRUE(first.ok) << first.message.toStdString();
    EXPECT_EQ(first.playsAdded, 2);
    EXPECT_TRUE(first.message.contains(QStringLiteral("Маша"))) << first.message.toStdString();
    EXPECT_EQ(reader.children().size(), 2); // the namesake and the imported child
    EXPECT_EQ(csvOf(reader, masha), csvOf(home, masha));
    EXPECT_EQ(reader.plays(*namesake, 0).size(), 0);

    const JournalReader::ImportResult second = reader.importFile(file);
    EXPECT_TRUE(second.ok) << second.message.toStdString();
    EXPECT_EQ(second.playsAdded, 0);
    EXPECT_EQ(csvOf(reader), csvOf(home, masha));
    EXPECT_EQ(reader.children().size(), 2);

    // The same child renamed here meanwhile: the import says which child of
    // this journal took the plays.
    ASSERT_TRUE(reader.renameChild(masha, QStringLiteral("Мария")));
    const JournalReader::ImportResult renamed = reader.importFile(file);
    EXPECT_TRUE(renamed.ok) << renamed.message.toStdString();
    EXPECT_TRUE(renamed.message.contains(QStringLiteral("Маша")) && renamed.message.contains(QStringLiteral("Мария")))
        << renamed.message.toStdString();
}

// A child's four games of the last weeks (Monday to Sunday, up to today's)
// at a glance: plays and first-try share, in all and week by week.
TEST_P(JournalOnBothBackends, OverviewCountsEachGameAndItsLastWeeks)
{
    const QString child = QStringLiteral("Маша");
    // Sunday 1 March, before the weeks asked about: left out.
    writePlay(location(), child, 1, {catBoard(1, at(1, 10), {pick(2, false, 500), pick(1, true, 900)})});
    // Tuesday 3 March: one of two at the first try.
    writePlay(location(), child, 1,
              {catBoard(1, at(3, 10), {pick(1, true, 700)}),
               catBoard(2, at(3, 10, 1), {pick(3, false, 300), pick(1, true, 900)})});
    // Sunday 15 March late in the evening, still the second week; Tuesday 17 March.
    writePlay(location(), child, 1, {catBoard(1, at(15, 23, 50), {pick(1, true, 600)})});
    writePlay(location(), child, 1, {catBoard(1, at(17, 9), {pick(1, true, 600)})});
    writePlay(location(), child, 3, {catBoard(1, at(17, 11), {pick(2, false, 400), pick(1, true, 800)})});
    writePlay(location(), QStringLiteral("Петя"), 2, {catBoard(1, at(17, 12), {pick(1, true, 500)})});

    JournalReader reader(location());
    const QList<journal::GameOverview> games = reader.overview(idOf(reader, child), QDate(2026, 3, 18), 3);
    ASSERT_EQ(games.size(), 4) << reader.error().toStdString();
    struct Expected {
        int plays, tasks;
        double share;
        QList<int> weekTasks;
        QList<double> weekShares;
    };
    const Expected expected[] = {
        {3, 4, 3.0 / 4, {2, 1, 1}, {0.5, 1, 1}},
        {0, 0, 0, {0, 0, 0}, {0, 0, 0}},
        {1, 1, 0, {0, 0, 1}, {0, 0, 0}},
        {0, 0, 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (int game = 0; game < 4; ++game) {
        const journal::GameOverview& shown = games[game];
        EXPECT_EQ(shown.game, game + 1);
        EXPECT_EQ(shown.plays, expected[game].plays) << "game " << game + 1;
        EXPECT_EQ(shown.tasks, expected[game].tasks) << "game " << game + 1;
        EXPECT_DOUBLE_EQ(shown.firstTryShare, expected[game].share) << "game " << game + 1;
        ASSERT_EQ(shown.weeks.size(), 3);
        for (int week = 0; week < 3; ++week) {
            EXPECT_EQ(shown.weeks[week].monday, QDate(2026, 3, 2 + 7 * week));
            EXPECT_EQ(shown.weeks[week].tasks, expected[game].weekTasks[week])
                << "game " << game + 1 << " week " << week;
            EXPECT_DOUBLE_EQ(shown.weeks[week].firstTryShare, expected[game].weekShares[week])
                << "game " << game + 1 << " week " << week;
        }
    }
}

// Wrong choices come with both pictures' categories, the most frequent first.
TEST_P(JournalOnBothBackends, MissesCarryTheCategoriesOfBothPictures)
{
    const QString child = QStringLiteral("Маша");
    writePlay(location(), child, 1,
              {catBoard(1, at(1, 10), {pick(3, false, 500), pick(1, true, 900)}),
               catBoard(2, at(1, 10, 1), {pick(3, false, 300), pick(2, false, 400), pick(1, true, 900)})});
    writePlay(location(), child, 2, {catBoard(1, at(2, 10), {pick(2, false, 400), pick(1, true, 900)})});

    JournalReader reader(location());
    const QString id = idOf(reader, child);
    const QList<journal::CategorisedMiss> misses = reader.categorisedMisses(id, 1);
    ASSERT_EQ(misses.size(), 2) << reader.error().toStdString();
    EXPECT_EQ(misses[0].answerItem, QStringLiteral("Кошка"));
    EXPECT_EQ(misses[0].answerCategory, QStringLiteral("Звери"));
    EXPECT_EQ(misses[0].chosenItem, QStringLiteral("Мяч"));
    EXPECT_EQ(misses[0].chosenCategory, QStringLiteral("Игрушки"));
    EXPECT_EQ(misses[0].chosenFile, QStringLiteral("Pictures/C02/01.jpg"));
    EXPECT_EQ(misses[0].times, 2);
    EXPECT_EQ(misses[1].chosenCategory, QStringLiteral("Звери"));
    EXPECT_EQ(misses[1].times, 1);
    EXPECT_EQ(reader.categorisedMisses(id, 0).size(), 2); // game 2's dog joins game 1's
    EXPECT_EQ(reader.categorisedMisses(id, 0)[1].times, 2);
}

// Two records of one child, one made at home and one imported, become one:
// every play kept, under the child kept; a wrong id changes nothing.
TEST_P(JournalOnBothBackends, TwoRecordsOfOneChildAreJoined)
{
    writePlay(location(), QStringLiteral("Петя"), 1, {catBoard(1, at(1, 10), {pick(1, true, 900)})});
    writePlay(location(), QStringLiteral("Петя (дома)"), 2, {catBoard(1, at(2, 10), {pick(1, true, 700)})});
    writePlay(location(), QStringLiteral("Петя (дома)"), 1, {catBoard(1, at(3, 10), {pick(1, true, 600)})});
    JournalReader reader(location());
    const QString kept = idOf(reader, QStringLiteral("Петя"));
    const QString other = idOf(reader, QStringLiteral("Петя (дома)"));
    const QString before = csvOf(reader);

    EXPECT_FALSE(reader.joinChildren(kept, kept));
    EXPECT_FALSE(reader.joinChildren(kept, QStringLiteral("no such child")));
    EXPECT_EQ(reader.children().size(), 2);
    ASSERT_TRUE(reader.joinChildren(kept, other)) << reader.error().toStdString();
    const QList<journal::ChildSummary> children = reader.children();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0].id, kept);
    EXPECT_EQ(children[0].plays, 3);
    EXPECT_EQ(reader.plays(kept, 0).size(), 3);
    EXPECT_EQ(csvOf(reader), QString(before).replace(QStringLiteral("Петя (дома)"), QStringLiteral("Петя")));
}

// A child taken to another journal takes their own settings along; one
// changed there since stays as it was changed when the file comes again.
TEST_P(JournalOnBothBackends, AChildsOwnSettingsGoAlongWithTheChild)
{
    writePlay(location(), QStringLiteral("Маша"), 1, {catBoard(1, at(1, 10), {pick(1, true, 900)})});
    JournalReader home(location());
    const QString masha = idOf(home, QStringLiteral("Маша"));
    ASSERT_TRUE(home.setChildSetting(masha, QStringLiteral("ScanInterval"), QStringLiteral("2000")));
    ASSERT_TRUE(home.setChildSetting(masha, QStringLiteral("Speak"), QStringLiteral("1")));
    const QString file = journal_->path(QStringLiteral("Маша.journal"));
    ASSERT_TRUE(home.exportChild(masha, file)) << home.error().toStdString();

    TestJournal office(GetParam());
    ASSERT_EQ(office.unavailable(), QString());
    JournalReader reader(office.location());
    ASSERT_TRUE(reader.importFile(file).ok);
    EXPECT_EQ(reader.childSettings(masha), home.childSettings(masha));
    ASSERT_TRUE(reader.setChildSetting(masha, QStringLiteral("ScanInterval"), QStringLiteral("3000")));
    ASSERT_TRUE(reader.importFile(file).ok);
    EXPECT_EQ(reader.childSettings(masha).value(QStringLiteral("ScanInterval")), QStringLiteral("3000"));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes, qint64 at = 0)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(at);
    file.write(bytes);
}

// Import of a file that is not a sound journal of ours says so and changes
// nothing, neither the journal nor the file.
TEST_P(JournalOnBothBackends, ImportRefusesFilesThatAreNotSoundJournals)
{
    writePlay(location(), QStringLiteral("Маша"), 1, {catBoard(1, at(1, 10), {pick(1, true, 900)})});
    JournalReader reader(location());
    const QString exported = journal_->path(QStringLiteral("good.journal"));
    ASSERT_TRUE(reader.exportChild(idOf(reader, QStringLiteral("Маша")), exported));

    struct Case {
        const char* what;
        QString file;
    };
    QList<Case> cases;
    const auto damaged = [&](const char* name, qint64 offset) {
        const QString path = journal_->path(QString::fromLatin1(name));
        QFile::copy(exported, path);
        writeFile(path, QByteArray(offset ? 8192 : 100, '\x5a'), offset);
        cases.append({name, path});
    };
    damaged("header", 0);
    damaged("pages", 2 * 4096);
    {
        const QString foreign = journal_->path(QStringLiteral("foreign.sqlite"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(foreign);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE children (id TEXT, name TEXT, created BIGINT)"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
        cases.append({"foreign", foreign});
    }
    const QString text = journal_->path(QStringLiteral("notes.txt"));
    writeFile(text, "started,child\n");
    cases.append({"text", text});
    cases.append({"missing", journal_->path(QStringLiteral("missing.journal"))});

    const QString before = csvOf(reader);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = contentOf(c.file);
        const JournalReader::ImportResult result = reader.importFile(c.file);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.message.contains(QStringLiteral("Nothing was changed"))) << result.message.toStdString();
        EXPECT_EQ(result.playsAdded, 0);
        EXPECT_EQ(contentOf(c.file), bytes);
        EXPECT_EQ(csvOf(reader), before);
        EXPECT_EQ(reader.children().size(), 1);
    }
}

// Names and folders with quotes, SQL, Cyrillic or 10,000 letters are kept
// and shown exactly as written.
TEST_P(JournalOnBothBackends, HostileNamesAreKeptAsWritten)
{
    const QStringList names {
        QStringLiteral("O'Brien \"Bobby\""), QStringLiteral("Robert'); DROP TABLE children;--"),
        QStringLiteral("Анна-Мария Ёлкина"), QStringLiteral("=1+2"),
        QString(10000, QChar(u'щ')),
    };
    {
        JournalWriter writer(location());
        for (const QString& name : names)
            writer.beginPlay({name, 2, name, at(1, 10)});
        writer.flush();
        EXPECT_EQ(writer.failure(), QString());
    }
    JournalReader reader(location());
    QSet<QString> stored;
    for (const journal::ChildSummary& child : reader.children()) {
        stored.insert(child.name);
        EXPECT_EQ(reader.plays(child.id, 2).value(0).folder, child.name);
    }
    EXPECT_EQ(stored, QSet<QString>(names.cbegin(), names.cend()));
    const auto renamed = reader.addChild(QStringLiteral("x"));
    ASSERT_TRUE(renamed);
    EXPECT_TRUE(reader.renameChild(*renamed, QStringLiteral("x'; DELETE FROM plays;--")));
    EXPECT_EQ(reader.children().size(), names.size() + 1);
}

// Adding and renaming keep names unique among the children; deleting a
// child takes all of its records with it.
TEST_P(JournalOnBothBackends, ChildrenAreAddedRenamedAndDeletedWithTheirRecords)
{
    JournalReader reader(location());
    const auto masha = reader.addChild(QStringLiteral("Маша"));
    ASSERT_TRUE(masha) << reader.error().toStdString();
    EXPECT_FALSE(reader.addChild(QStringLiteral("Маша")));
    EXPECT_FALSE(reader.error().isEmpty());
    EXPECT_FALSE(reader.addChild(QStringLiteral("  ")));
    const auto petya = reader.addChild(QStringLiteral("Петя"));
    ASSERT_TRUE(petya);
    EXPECT_FALSE(reader.renameChild(*petya, QStringLiteral("Маша")));
    EXPECT_TRUE(reader.renameChild(*masha, QStringLiteral("Мария")));

    // The game plays as the renamed child by the new name.
    writePlay(location(), QStringLiteral("Мария"), 1, {catBoard(1, at(1, 10), {pick(2, false, 5), pick(1, true, 9)})});
    EXPECT_EQ(reader.plays(*masha, 0).size(), 1);

    EXPECT_TRUE(reader.deleteChild(*masha));
    EXPECT_FALSE(reader.deleteChild(*masha));
    ASSERT_EQ(reader.children().size(), 1);
    EXPECT_EQ(reader.children()[0].name, QStringLiteral("Петя"));
    EXPECT_TRUE(reader.plays(*masha, 0).isEmpty());
    EXPECT_EQ(csvOf(reader).count(u'\n'), 1); // the header alone
}

// A child's name is at most 200 characters, counted as a reader counts them,
// when a child is added and when renamed; a longer one is refused in plain
// words and the journal is left as it was.
TEST_P(JournalOnBothBackends, ChildNamesAreBoundedWhenGiven)
{
    struct NameCase {
        const char* what;
        QString name;
        bool taken;
    };
    const QString bear = QStringLiteral("🐻");
    const NameCase cases[] = {
        {"200 letters", QString(200, QChar(u'я')), true},
        {"201 letters", QString(201, QChar(u'я')), false},
        {"200 letters outside the basic plane", bear.repeated(200), true},
        {"a megabyte pasted", QString(1 << 20, QChar(u'a')), false},
    };
    JournalReader reader(location());
    const auto kept = reader.addChild(QStringLiteral("Маша"));
    ASSERT_TRUE(kept) << reader.error().toStdString();
    for (const NameCase& named : cases) {
        SCOPED_TRACE(named.what);
        const auto added = reader.addChild(named.name);
        EXPECT_EQ(added.has_value(), named.taken);
        if (added) {
            ASSERT_TRUE(reader.deleteChild(*added));
        }
        EXPECT_EQ(reader.renameChild(*kept, named.name), named.taken);
        if (!named.taken) {
            EXPECT_TRUE(reader.error().contains(QStringLiteral("200"))) << reader.error().toStdString();
        }
        ASSERT_TRUE(reader.renameChild(*kept, QStringLiteral("Маша")));
    }
    ASSERT_EQ(reader.children().size(), 1);
    EXPECT_EQ(reader.children()[0].name, QStringLiteral("Маша"));
}

// A child's own settings are kept with the child: set, replaced, removed,
// found by the name the game plays under, kept as written whatever they
// hold, and gone with the child.
TEST_P(JournalOnBothBackends, ChildSettingsAreKeptWithTheChild)
{
    JournalReader reader(location());
    const auto vanya = reader.addChild(QStringLiteral("Ваня"));
    const auto masha = reader.addChild(QStringLiteral("Маша"));
    ASSERT_TRUE(vanya && masha) << reader.error().toStdString();
    EXPECT_TRUE(reader.childSettings(*vanya).isEmpty());

    EXPECT_TRUE(reader.setChildSetting(*vanya, QStringLiteral("ScanInterval"), QStringLiteral("1500")));
    EXPECT_TRUE(reader.setChildSetting(*vanya, QStringLiteral("ScanInterval"), QStringLiteral("2500")));
    EXPECT_TRUE(reader.setChildSetting(*vanya, QStringLiteral("Speak"), QStringLiteral("1'); DROP TABLE children;--")));
    const QMap<QString, QString> expected {{QStringLiteral("ScanInterval"), QStringLiteral("2500")},
                                           {QStringLiteral("Speak"), QStringLiteral("1'); DROP TABLE children;--")}};
    EXPECT_EQ(reader.childSettings(*vanya), expected);
    EXPECT_EQ(reader.childSettingsByName(QStringLiteral("Ваня")), expected);
    EXPECT_TRUE(reader.childSettings(*masha).isEmpty()) << "one child's settings are not another's";
    EXPECT_TRUE(reader.childSettingsByName(QStringLiteral("Петя")).isEmpty());

    EXPECT_TRUE(reader.unsetChildSetting(*vanya, QStringLiteral("Speak")));
    EXPECT_EQ(reader.childSettings(*vanya).keys(), QStringList {QStringLiteral("ScanInterval")});
    EXPECT_FALSE(reader.setChildSetting(QStringLiteral("no such child"), QStringLiteral("Speak"), QStringLiteral("1")));
    EXPECT_FALSE(reader.error().isEmpty());

    ASSERT_TRUE(reader.deleteChild(*vanya));
    EXPECT_TRUE(reader.childSettings(*vanya).isEmpty());
    ASSERT_TRUE(reader.addChild(QStringLiteral("Ваня")));
    EXPECT_TRUE(reader.childSettingsByName(QStringLiteral("Ваня")).isEmpty()) << "a new child of the old name";
}

// Records handed over from several threads while another flushes are all
// written, each play whole.
TEST_P(JournalOnBothBackends, WriterTakesRecordsFromSeveralThreads)
{
    constexpr int threads = 4, tasks = 5;
    {
        JournalWriter writer(location());
        std::vector<std::thread> players;
        for (int t = 0; t < threads; ++t) {
            players.emplace_back([&writer, t] {
                const QString play =
                    writer.beginPlay({QStringLiteral("Ребёнок %1").arg(t), 1, QStringLiteral("/g"), at(1, 10)});
                for (int n = 1; n <= tasks; ++n)
                    writer.recordTask(play, catBoard(n, at(1, 10, n), {pick(1, true, 100 * n)}));
                writer.endPlay(play, {at(1, 11), QStringLiteral("Отлично!"), 60});
            });
        }
        for (int i = 0; i < 20; ++i)
            writer.flush();
        for (std::thread& player : players)
            player.join();
        writer.flush();
        EXPECT_EQ(writer.failure(), QString());
    }
    JournalReader reader(location());
    const QList<journal::ChildSummary> children = reader.children();
    ASSERT_EQ(children.size(), threads);
    for (const journal::ChildSummary& child : children) {
        const QList<journal::PlaySummary> plays = reader.plays(child.id, 1);
        ASSERT_EQ(plays.size(), 1);
        EXPECT_EQ(plays[0].tasks, tasks);
        EXPECT_EQ(plays[0].verdict, QStringLiteral("Отлично!"));
    }
}

// Runs statements on the journal as another program would, without the
// journal's own checks and migrations.
void runOnJournal(const journal::JournalLocation& location, const QStringList& statements)
{
    {
        QSqlDatabase db;
        ASSERT_EQ(journal::dialect::open(location, QStringLiteral("raw"), &db), QString());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement))
                << statement.toStdString() << ": " << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// The values of the one row `select` reads; empty when it fails.
QStringList valuesOnJournal(const journal::JournalLocation& location, const QString& select)
{
    QStringList values;
    {
        QSqlDatabase db;
        if (journal::dialect::open(location, QStringLiteral("raw"), &db).isEmpty()) {
            QSqlQuery query(db);
            if (query.exec(select) && query.next()) {
                for (int i = 0; i < query.record().count(); ++i)
                    values.append(query.value(i).toString());
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return values;
}

// A journal of the first version, whose boards kept every picture's names on
// every task, is brought up to date: each picture kept once, the charts, the
// misses and the export reading as before.
TEST_P(JournalOnBothBackends, OldJournalKeepsEachPictureOnce)
{
    const bool sqlite = !location().isServer();
    const QStringList firstVersion = {
        QStringLiteral("CREATE TABLE journal_version (version INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO journal_version VALUES (1)"),
        QStringLiteral("CREATE TABLE children (id TEXT PRIMARY KEY, name TEXT NOT NULL, created BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE plays (id TEXT PRIMARY KEY, child TEXT NOT NULL REFERENCES children(id) ON DELETE"
                       " CASCADE, game INTEGER NOT NULL, folder TEXT NOT NULL, started BIGINT NOT NULL, ended BIGINT,"
                       " verdict TEXT, seconds INTEGER)"),
        QStringLiteral("CREATE INDEX plays_by_child ON plays (child, game, started)"),
        QStringLiteral("CREATE TABLE tasks (id TEXT PRIMARY KEY, play TEXT NOT NULL REFERENCES plays(id) ON DELETE"
                       " CASCADE, number INTEGER NOT NULL, shown BIGINT NOT NULL, answer_tile INTEGER NOT NULL,"
                       " choices INTEGER NOT NULL, wrong INTEGER NOT NULL, first_right INTEGER NOT NULL,"
                       " ms_to_right BIGINT)"),
        QStringLiteral("CREATE INDEX tasks_by_play ON tasks (play, number)"),
        QStringLiteral("CREATE TABLE board_pictures (task TEXT NOT NULL REFERENCES tasks(id) ON DELETE CASCADE,"
                       " tile INTEGER NOT NULL, file TEXT NOT NULL, category TEXT NOT NULL, item TEXT NOT NULL,"
                       " answer INTEGER NOT NULL, PRIMARY KEY (task, tile))") +
            (sqlite ? QStringLiteral(" WITHOUT ROWID") : QString()),
        QStringLiteral("CREATE TABLE choices (task TEXT NOT NULL REFERENCES tasks(id) ON DELETE CASCADE,"
                       " seq INTEGER NOT NULL, tile INTEGER NOT NULL, is_right INTEGER NOT NULL, ms BIGINT NOT NULL,"
                       " input TEXT NOT NULL, PRIMARY KEY (task, seq))") +
            (sqlite ? QStringLiteral(" WITHOUT ROWID") : QString()),
        QStringLiteral("INSERT INTO children VALUES ('c', 'Маша', 0)"),
        QStringLiteral("INSERT INTO plays VALUES ('p', 'c', 1, '/g', %1, NULL, NULL, NULL)")
            .arg(samples::at(1, 10).toMSecsSinceEpoch()),
    };
    QStringList statements = firstVersion;
    if (sqlite)
        statements.append(QStringLiteral("PRAGMA application_id = %1").arg(0x50474a31));
    for (const QString& task : {QStringLiteral("t1"), QStringLiteral("t2")}) {
        statements.append(QStringLiteral("INSERT INTO tasks VALUES ('%1', 'p', 1, %2, 1, 2, 1, 0, 900)")
                              .arg(task)
                              .arg(samples::at(1, 10).toMSecsSinceEpoch()));
        statements.append(
            QStringLiteral("INSERT INTO board_pictures VALUES ('%1', 1, 'C01/01.jpg', 'Звери', 'Кошка', 1),"
                           " ('%1', 2, 'C01/02.jpg', 'Звери', 'Собака', 0),"
                           " ('%1', 4, 'C02/01.jpg', 'Игрушки', 'Мяч', 0)")
                .arg(task));
        statements.append(QStringLiteral("INSERT INTO choices VALUES ('%1', 1, 2, 0, 400, 'mouse'),"
                                         " ('%1', 2, 1, 1, 900, 'mouse')")
                              .arg(task));
    }
    runOnJournal(location(), statements);

    JournalReader reader(location());
    ASSERT_TRUE(reader.isOpen()) << reader.error().toStdString();
    const QList<journal::Miss> misses = reader.mostMissed(QStringLiteral("c"), 0, 10);
    ASSERT_EQ(misses.size(), 1);
    EXPECT_EQ(misses[0].answerItem, QStringLiteral("Кошка"));
    EXPECT_EQ(misses[0].chosenItem, QStringLiteral("Собака"));
    EXPECT_EQ(misses[0].chosenFile, QStringLiteral("C01/02.jpg"));
    EXPECT_EQ(misses[0].times, 2);
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    ASSERT_TRUE(reader.exportCsv(csv));
    EXPECT_EQ(QString::fromUtf8(csv.data()).count(QStringLiteral(",Кошка,Собака,0,400,mouse\n")), 2);
    EXPECT_EQ(QString::fromUtf8(csv.data()).count(QStringLiteral(",Кошка,Кошка,1,900,mouse\n")), 2);

    const QStringList after = valuesOnJournal(
        location(),
        QStringLiteral("SELECT (SELECT COUNT(*) FROM pictures), (SELECT board FROM tasks WHERE id = 't1')"));
    EXPECT_EQ(after, (QStringList {QStringLiteral("3"), QStringLiteral("1*,2,,3")})); // the third tile empty
    // The old table is gone: asking for it fails.
    EXPECT_TRUE(valuesOnJournal(location(), QStringLiteral("SELECT COUNT(*) FROM board_pictures")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, JournalOnBothBackends,
                         testing::Values(TestJournal::Backend::Sqlite, TestJournal::Backend::Postgres),
                         [](const testing::TestParamInfo<TestJournal::Backend>& info) {
                             return info.param == TestJournal::Backend::Sqlite ? "Sqlite" : "Postgres";
                         });

} // namespace
