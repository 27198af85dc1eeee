// The journal command as a script runs it: the real program, its output, its
// messages and its exit status.

#include "journal_backend.h"
#include "journal_samples.h"

#include "journal/journal_reader.h"
#include "journal/journal_writer.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct CommandRun {
    int status = -1;
    QString out, err;
    QByteArray outBytes; // as written, before any decoding
};

CommandRun runCommand(const QString& journalFile, const QStringList& arguments,
                      const QString& language = QStringLiteral("C"))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PICTURE_GAMES_JOURNAL"), journalFile);
    environment.insert(QStringLiteral("LANG"), language);
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PG_JOURNAL_COMMAND), arguments);
    process.waitForFinished(60000);
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(out),
            QString::fromUtf8(process.readAllStandardError()), out};
}

void writePlays(const journal::JournalLocation& location, const QString& child, int plays)
{
    journal::JournalWriter writer(location);
    for (int n = 0; n < plays; ++n) {
        const QString id = writer.beginPlay({child, 1, QStringLiteral("/games/demo"), samples::at(1 + n, 10)});
        writer.recordTask(
            id,
            samples::catBoard(1, samples::at(1 + n, 10), {samples::pick(2, false, 300), samples::pick(1, true, 900)}));
        writer.endPlay(id, {samples::at(1 + n, 10, 1), QStringLiteral("Отлично!"), 60});
    }
    writer.flush();
}

// Damages an SQLite journal past its first page, where opening it does not
// notice: 40 bytes over the head of its last page.
void damageInside(const QString& file)
{
    QFile journalFile(file);
    ASSERT_TRUE(journalFile.open(QIODevice::ReadWrite));
    ASSERT_GE(journalFile.size(), 3 * 4096);
    journalFile.seek(journalFile.size() - 4096);
    journalFile.write(QByteArray(40, '\xff'));
}

// check reads the whole journal: sound, exit status 0; damaged inside, the
// finding and exit status 1, the file left as it was.
TEST(JournalCheckCommand, FindsDamageInside)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    const QString file = test.location().sqliteFile;
    // Written before the command first runs, in a suite of its own:
    // ThreadSanitizer loses sight of the writer's locks once this process has
    // started another.
    for (int child = 0; child < 20; ++child)
        writePlays(test.location(), QStringLiteral("Ребёнок %1").arg(child), 3);
    const CommandRun none = runCommand(test.path(QStringLiteral("none.sqlite")), {QStringLiteral("check")});
    EXPECT_EQ(none.status, 0) << none.err.toStdString();
    const CommandRun sound = runCommand(file, {QStringLiteral("check")});
    EXPECT_EQ(sound.status, 0) << sound.err.toStdString();
    EXPECT_TRUE(sound.out.contains(QStringLiteral("sound"))) << sound.out.toStdString();

    damageInside(file);
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    const CommandRun damaged = runCommand(file, {QStringLiteral("check")});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_TRUE(damaged.err.contains(QStringLiteral("damaged"))) << damaged.err.toStdString();
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

// A child's results listed, exported as CSV, and moved to another journal
// with export and import; importing again adds nothing.
TEST(JournalCommand, ListsExportsAndMovesAChild)
{
    TestJournal home(TestJournal::Backend::Sqlite);
    const QString homeFile = home.location().sqliteFile;
    writePlays(home.location(), QStringLiteral("Петя"), 1);
    writePlays(home.location(), QStringLiteral("Маша"), 2);

    const CommandRun list = runCommand(homeFile, {QStringLiteral("list")});
    EXPECT_EQ(list.status, 0) << list.err.toStdString();
    const QString lastPlay = samples::at(2, 10).toString(Qt::ISODate);
    EXPECT_EQ(list.out,
              QStringLiteral("Маша\t2\t%1\nПетя\t1\t%2\n").arg(lastPlay, samples::at(1, 10).toString(Qt::ISODate)));

    const CommandRun csv = runCommand(
        homeFile,
        {QStringLiteral("export"), QStringLiteral("--csv"), QStringLiteral("--child"), QStringLiteral("Маша")});
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    journal::JournalReader reader(home.location());
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    ASSERT_TRUE(reader.exportCsv(expected, reader.children().value(0).id));
    EXPECT_EQ(csv.out, QString::fromUtf8(expected.data()));
    EXPECT_EQ(csv.out.count(u'\n'), 5); // the header and two choices in each of two plays

    const QString moved = home.path(QStringLiteral("masha.journal"));
    const CommandRun exported =
        runCommand(homeFile, {QStringLiteral("export"), QStringLiteral("--child"), QStringLiteral("Маша"), moved});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();

    TestJournal office(TestJournal::Backend::Sqlite);
    const QString officeFile = office.location().sqliteFile;
    const CommandRun imported = runCommand(officeFile, {QStringLiteral("import"), moved});
    EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, QStringLiteral("2 plays added.\n"));
    const CommandRun again = runCommand(officeFile, {QStringLiteral("import"), moved});
    EXPECT_EQ(again.out, QStringLiteral("0 plays added.\n"));
    EXPECT_EQ(runCommand(officeFile, {QStringLiteral("list")}).out, QStringLiteral("Маша\t2\t%1\n").arg(lastPlay));
}

// What cannot be done is said on standard error with exit status 1.
TEST(JournalCommand, RefusalsGoToStandardErrorWithStatusOne)
{
    TestJournal test(TestJournal::Backend::Sqlite);
    const QString file = test.location().sqliteFile;
    writePlays(test.location(), QStringLiteral("Маша"), 1);
    const QString notes = test.path(QStringLiteral("notes.txt"));
    {
        QFile text(notes);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a journal\n");
    }
    const QString damaged = test.path(QStringLiteral("damaged.sqlite"));
    {
        QFile garbage(damaged);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, 'Z'));
    }
    struct Case {
        QString journal;
        QStringList arguments;
        int status;
        QString said; // on standard error, or on standard output for --help
    };
    const QList<Case> cases {
        {file, {QStringLiteral("--help")}, 0, QStringLiteral("usage: picture-games-journal list")},
        {file, {QStringLiteral("frobnicate")}, 1, QStringLiteral("usage: picture-games-journal list")},
        {file,
         {QStringLiteral("export"), QStringLiteral("--child"), QStringLiteral("Нет такого"), notes + u'x'},
         1,
         QStringLiteral("no child named Нет такого")},
        {file, {QStringLiteral("import"), notes}, 1, QStringLiteral("Nothing was changed")},
        {damaged, {QStringLiteral("list")}, 1, damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandRun run = runCommand(c.journal, c.arguments);
        EXPECT_EQ(run.status, c.status);
        const QString& said = c.status == 0 ? run.out : run.err;
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    }
}

// The CSV for spreadsheets starts with the mark of UTF-8 and names its
// columns in the user's language; the rows are the same in any language.
TEST(JournalCommand, CsvSpeaksTheUsersLanguage)
{
    TestJournal home(TestJournal::Backend::Sqlite);
    writePlays(home.location(), QStringLiteral("Маша"), 1);
    const QStringList exportCsv = {QStringLiteral("export"), QStringLiteral("--csv")};
    const CommandRun english = runCommand(home.location().sqliteFile, exportCsv);
    const CommandRun russian = runCommand(home.location().sqliteFile, exportCsv, QStringLiteral("ru_RU.UTF-8"));
    ASSERT_EQ(english.status, 0) << english.err.toStdString();
    ASSERT_EQ(russian.status, 0) << russian.err.toStdString();
    for (const CommandRun* run : {&english, &russian})
        EXPECT_TRUE(run->outBytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(english.out.section(u'\n', 0, 0),
              QStringLiteral("started,child,game,folder,play,task,answer,chosen,right,ms,input"));
    EXPECT_EQ(russian.out.section(u'\n', 0, 0),
              QStringLiteral("начало,ребёнок,игра,папка,занятие,задание,"
                             "что найти,что выбрано,верно,мс,ввод"));
    EXPECT_EQ(russian.out.section(u'\n', 1), english.out.section(u'\n', 1));
}

} // namespace

// A child's own settings from the command line: set (the child made when
// new), shown, unset; a mistyped key or value is refused in plain words and
// changes nothing.
TEST(JournalCommand, SetsShowsAndUnsetsAChildsSettings)
{
    TestJournal home(TestJournal::Backend::Sqlite);
    const QString file = home.location().sqliteFile;
    const auto child = [&](QStringList arguments) {
        return runCommand(file, QStringList {QStringLiteral("child"), QStringLiteral("Ваня")} + arguments);
    };
    const CommandRun set = child({"--set", "ScanInterval=2000", "--set", "speaknames=1", "--show"});
    EXPECT_EQ(set.status, 0) << set.err.toStdString();
    EXPECT_EQ(set.out, QStringLiteral("ScanInterval=2000\nSpeakNames=1\n")) << "keys as the game writes them";

    const struct {
        QStringList arguments;
        const char* says;
    } refused[] = {
        {{"--set", "ScanInterval=fast"}, "milliseconds"},
        {{"--set", "Speak=2"}, "1 (on) or 0 (off)"},
        {{"--set", "TextColor=$FF"}, "has no setting TextColor"},
        {{"--set", "Speak"}, "KEY=VALUE"},
        {{"--unset", "Voice"}, "has no setting Voice"},
        {{"--set", "Speak=1", "--set", "ScanClose=yes"}, "ScanClose is 1 (on) or 0 (off)"},
        {{}, "usage:"},
    };
    for (const auto& c : refused) {
        const CommandRun run = child(c.arguments);
        EXPECT_EQ(run.status, 1) << c.says;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << run.err.toStdString();
    }
    EXPECT_EQ(child({"--show"}).out, QStringLiteral("ScanInterval=2000\nSpeakNames=1\n")) << "nothing changed";

    const CommandRun unset = child({"--unset", "ScanInterval", "--show"});
    EXPECT_EQ(unset.status, 0) << unset.err.toStdString();
    EXPECT_EQ(unset.out, QStringLiteral("SpeakNames=1\n"));
    const CommandRun nobody =
        runCommand(file, {QStringLiteral("child"), QStringLiteral("Петя"), QStringLiteral("--show")});
    EXPECT_EQ(nobody.status, 1);
    EXPECT_TRUE(nobody.err.contains(QStringLiteral("no child named Петя"))) << nobody.err.toStdString();
}
