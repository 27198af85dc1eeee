// The "Children and results" window on a small journal written by the game's
// own journal writer: what it lists, draws and exports, the changes it makes
// to the journal, and a journal it cannot read.

#include "file_bytes.h"
#include "editor/children_list_model.h"
#include "editor/children_results_window.h"
#include "editor/csv_format.h"
#include "editor/game_launcher.h"
#include "editor/game_names.h"
#include "editor/games_overview.h"
#include "editor/journal_place.h"
#include "editor/journal_session.h"
#include "editor/message_bar.h"
#include "editor/missed_pictures_model.h"
#include "editor/plays_table_model.h"
#include "editor/results_charts.h"

#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "platform/pictures/picture_service.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using editor::ChildrenResultsWindow;
using editor_tests::readAll;
using editor_tests::writeAll;

const QDate kFirstDay(2026, 3, 2);
const QDate kSecondDay(2026, 3, 5);

QDateTime at(QDate day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute));
}

journal::BoardPicture picture(int tile, const QString& name, bool answer = false)
{
    return {tile, QStringLiteral("Pictures/%1.jpg").arg(name), QStringLiteral("Звери"), name, answer};
}

// A board of three pictures whose answer is `answer`; `choices` are the
// tiles chosen, in order, each `msApart` after the one before.
journal::Task task(int number, QDateTime shown, const QString& answer, const QStringList& chosen, qint64 firstMs,
                   qint64 msApart = 1000)
{
    journal::Task board;
    board.number = number;
    board.shown = shown;
    const QStringList names = {answer, QStringLiteral("dog"), QStringLiteral("pear")};
    for (int tile = 1; tile <= 3; ++tile)
        board.pictures.append(picture(tile, names[tile - 1], tile == 1));
    qint64 ms = firstMs;
    for (const QString& name : chosen) {
        const int tile = int(names.indexOf(name)) + 1;
        board.choices.append({tile, tile == 1, ms, journal::Input::Mouse});
        ms += msApart;
    }
    return board;
}

void play(journal::JournalWriter& writer, const QString& child, int game, const QString& folder, QDateTime started,
          const QList<journal::Task>& tasks, const QString& verdict, int seconds)
{
    const QString id = writer.beginPlay({child, game, folder, started});
    for (const journal::Task& board : tasks)
        writer.recordTask(id, board);
    writer.endPlay(id, {started.addSecs(seconds), verdict, seconds});
}

void savePicture(const QString& path)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(image.save(path, "JPEG"));
}

struct ChildrenResultsTest : ::testing::Test {
    QTemporaryDir temporary;
    QString folder; // the game folder: it has the cat's picture, not the dog's
    journal::JournalLocation location;
    platform::PictureService pictures;
    std::unique_ptr<ChildrenResultsWindow> window;

    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temporary.filePath("settings"));
        folder = temporary.filePath("game");
        savePicture(folder + "/Pictures/cat.jpg");
        location.sqliteFile = temporary.filePath("journal.sqlite");
    }

    // Маша: game 1 on two days, game 2 once; Петя: game 1 once.
    void writeJournal()
    {
        journal::JournalWriter writer(location);
        const QString cat = QStringLiteral("cat"), dog = QStringLiteral("dog"), pear = QStringLiteral("pear");
        // First day: right at once in 1 s; the dog first, right at 3 s; right at once in 2 s.
        play(writer, QStringLiteral("Маша"), 1, folder, at(kFirstDay, 10),
             {task(1, at(kFirstDay, 10, 0), cat, {cat}, 1000), task(2, at(kFirstDay, 10, 1), cat, {dog, cat}, 2000),
              task(3, at(kFirstDay, 10, 2), cat, {cat}, 2000)},
             QStringLiteral("Отлично!"), 12);
        // Second day: the dog and the pear before the cat at 6 s, then right at once in 4 s; left unfinished.
        play(writer, QStringLiteral("Маша"), 1, folder, at(kSecondDay, 9),
             {task(1, at(kSecondDay, 9, 0), cat, {dog, pear, cat}, 4000),
              task(2, at(kSecondDay, 9, 1), cat, {cat}, 4000)},
             QString(), 0);
        play(writer, QStringLiteral("Маша"), 2, folder, at(kSecondDay, 11),
             {task(1, at(kSecondDay, 11), cat, {cat}, 900)}, QStringLiteral("Хорошо!"), 30);
        play(writer, QStringLiteral("Петя"), 1, folder, at(kSecondDay, 12),
             {task(1, at(kSecondDay, 12), cat, {cat}, 700)}, QStringLiteral("Отлично!"), 5);
        writer.flush();
        ASSERT_EQ(writer.failure(), QString());
    }

    void openWindow()
    {
        window = std::make_unique<ChildrenResultsWindow>(pictures, location, [this] { return folder; });
        window->show();
        settle();
    }

    // Until the window has every answer: the session's and the background
    // checks'.
    void settle()
    {
        ASSERT_TRUE(editor::waitUntilAnswered(window->session()));
        for (int wait = 0; wait < 30000 && window->checksRunning() > 0; ++wait) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        ASSERT_EQ(window->checksRunning(), 0);
        ASSERT_TRUE(editor::waitUntilAnswered(window->session()));
    }

    // Runs SQL on the journal file as another program would.
    void runSql(const QString& statement)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other program"));
            db.setDatabaseName(location.sqliteFile);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other program"));
    }

    QString childId(const QString& name)
    {
        for (const journal::ChildSummary& child : window->childrenModel()->children()) {
            if (child.name == name)
                return child.id;
        }
        return {};
    }

    QStringList listedNames()
    {
        QStringList names;
        auto* model = window->childrenModel();
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row).data().toString());
        return names;
    }
};

// The children are listed by name; for Маша's first game the charts have one
// point per day, the misses table the pictures missed and what was chosen,
// the plays list her two plays, newest first.
TEST_F(ChildrenResultsTest, showsAChildsDaysMissesAndPlays)
{
    writeJournal();
    openWindow();
    EXPECT_EQ(listedNames(), (QStringList {QStringLiteral("Маша"), QStringLiteral("Петя")}));

    window->chooseChild(childId(QStringLiteral("Маша")));
    window->chooseGame(1);
    settle();
    const QList<QPointF> shares = window->charts()->firstTryPoints();
    const QList<QPointF> seconds = window->charts()->medianSecondsPoints();
    ASSERT_EQ(shares.size(), 2);
    ASSERT_EQ(seconds.size(), 2);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(qint64(shares[0].x())).date(), kFirstDay);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(qint64(shares[1].x())).date(), kSecondDay);
    EXPECT_NEAR(shares[0].y(), 200.0 / 3, 0.01);
    EXPECT_NEAR(shares[1].y(), 50, 0.01);
    EXPECT_NEAR(seconds[0].y(), 2, 0.01); // 1, 3 and 2 s
    EXPECT_NEAR(seconds[1].y(), 5, 0.01); // 6 and 4 s

    // The cat, missed three times: twice for the dog, once for the pear.
    const QList<editor::MissedPicture>& misses = window->missedModel()->misses();
    ASSERT_EQ(misses.size(), 1);
    EXPECT_EQ(misses[0].picture.item, QStringLiteral("cat"));
    EXPECT_EQ(misses[0].times, 3);
    ASSERT_EQ(misses[0].chosen.size(), 2);
    EXPECT_EQ(misses[0].chosen[0].picture.item, QStringLiteral("dog"));
    EXPECT_EQ(misses[0].chosen[0].times, 2);
    EXPECT_EQ(misses[0].chosen[1].picture.item, QStringLiteral("pear"));
    EXPECT_EQ(misses[0].chosen[1].times, 1);
    // The cat's file is in the game folder, so it gets a thumbnail; the dog's is not, so it is named.
    auto* missed = window->missedModel();
    EXPECT_FALSE(missed->pictureFile(QStringLiteral("Pictures/cat.jpg")).isEmpty());
    EXPECT_TRUE(missed->pictureFile(QStringLiteral("Pictures/dog.jpg")).isEmpty());
    missed->index(0, editor::MissedPicturesModel::Missed).data(Qt::DecorationRole);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !missed->index(0, editor::MissedPicturesModel::Missed).data(Qt::DecorationRole).isNull(); },
        10000));
    EXPECT_EQ(missed->index(0, editor::MissedPicturesModel::ChosenInstead).data().toString(),
              QStringLiteral("dog ×2, pear"));
    EXPECT_EQ(missed->index(0, editor::MissedPicturesModel::Times).data().toInt(), 3);

    auto* plays = window->playsModel();
    ASSERT_EQ(plays->rowCount(), 2);
    using Column = editor::PlaysTableModel::Column;
    EXPECT_EQ(plays->plays()[0].started, at(kSecondDay, 9));
    EXPECT_EQ(plays->text(0, Column::Tasks), QStringLiteral("2"));
    EXPECT_EQ(plays->text(0, Column::Mistakes), QStringLiteral("2"));
    EXPECT_EQ(plays->text(1, Column::Verdict), QStringLiteral("Отлично!"));
    EXPECT_EQ(plays->text(1, Column::Seconds), QStringLiteral("12"));
    EXPECT_EQ(plays->text(1, Column::Mistakes), QStringLiteral("1"));
    EXPECT_EQ(plays->text(1, Column::Folder), QDir::toNativeSeparators(folder));
    EXPECT_EQ(window->shownNotice(), QString());

    // Another game shows only its own plays; a game never played says so.
    window->chooseGame(2);
    settle();
    EXPECT_EQ(plays->rowCount(), 1);
    EXPECT_EQ(window->charts()->firstTryPoints().size(), 1);
    window->chooseGame(3);
    settle();
    EXPECT_EQ(plays->rowCount(), 0);
    EXPECT_TRUE(window->shownNotice().contains(QStringLiteral("Play"))) << window->shownNotice().toStdString();
}

// Above the one game's charts, the child's four games at a glance; a card
// clicked shows its game. The misses of a category are summed up in a line.
TEST_F(ChildrenResultsTest, showsTheFourGamesAtAGlanceAndTheCategoriesConfused)
{
    writeJournal();
    openWindow();
    window->setToday([] { return kSecondDay; });
    window->refresh();
    settle();
    window->chooseChild(childId(QStringLiteral("Маша")));
    window->chooseGame(1);
    settle();
    editor::GamesOverview* overview = window->overview();
    ASSERT_TRUE(overview->isVisible());
    const QString first = overview->cardText(1);
    EXPECT_TRUE(first.contains(QStringLiteral("2 play"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("60 %"))) << first.toStdString(); // 3 of 5 boards
    const QString second = overview->cardText(2);
    EXPECT_TRUE(second.contains(QStringLiteral("1 play"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("100 %"))) << second.toStdString();
    const QString third = overview->cardText(3);
    EXPECT_TRUE(third.contains(QStringLiteral("0 play"))) << third.toStdString();
    EXPECT_TRUE(third.contains(QStringLiteral("Not played"))) << third.toStdString();
    EXPECT_EQ(window->confusionsShown(), QStringLiteral("“Звери” mixed up among themselves: 3 of 3"));

    overview->findChild<QToolButton*>(QStringLiteral("overviewGame2"))->click();
    settle();
    EXPECT_EQ(window->chosenGame(), 2);
    EXPECT_EQ(window->playsModel()->rowCount(), 1);
    EXPECT_EQ(window->confusionsShown(), QString());
    EXPECT_TRUE(overview->isVisible());

    // A child without a play has nothing to glance at.
    window->addChild(QStringLiteral("Ваня"));
    settle();
    EXPECT_FALSE(overview->isVisible());
}

// A child's journal exported from the window and imported on another
// computer where a child of the same name was started: the adult is asked,
// and joined they are one child with every play; kept apart, two.
TEST_F(ChildrenResultsTest, importOffersToJoinAChildOfTheSameName)
{
    writeJournal();
    openWindow();
    window->chooseChild(childId(QStringLiteral("Маша")));
    settle();
    const QString file = temporary.filePath("Маша.journal");
    window->exportChosenJournal(file);
    settle();
    ASSERT_TRUE(QFileInfo(file).isFile());

    // A file that is not a journal is refused in words, and nothing is asked.
    const QString garbage = temporary.filePath("не журнал.journal");
    writeAll(garbage, QByteArray("SQLite format 3").leftJustified(4096, '\0'));
    window->importJournal(garbage, [](const QString&) {
        ADD_FAILURE() << "asked to join after a refused import";
        return false;
    });
    settle();
    const QString said = window->findChild<editor::MessageBar*>()->text();
    EXPECT_TRUE(said.contains(QStringLiteral("not imported"))) << said.toStdString();
    EXPECT_EQ(listedNames(), (QStringList {QStringLiteral("Маша"), QStringLiteral("Петя")}));

    struct Case {
        bool join;
        int children, playsOfTheFirst;
    };
    for (const Case& c : {Case {true, 1, 4}, Case {false, 2, 1}}) {
        QTemporaryDir other;
        journal::JournalLocation office;
        office.sqliteFile = other.filePath("journal.sqlite");
        {
            journal::JournalWriter writer(office);
            play(writer, QStringLiteral("Маша"), 4, folder, at(kFirstDay, 15),
                 {task(1, at(kFirstDay, 15), QStringLiteral("cat"), {QStringLiteral("cat")}, 800)},
                 QStringLiteral("Хорошо!"), 20);
            writer.flush();
        }
        ChildrenResultsWindow there(pictures, office, [] { return QString(); });
        ASSERT_TRUE(editor::waitUntilAnswered(there.session()));
        QStringList asked;
        there.importJournal(file, [&](const QString& name) {
            asked.append(name);
            return c.join;
        });
        ASSERT_TRUE(editor::waitUntilAnswered(there.session()));
        EXPECT_EQ(asked, QStringList {QStringLiteral("Маша")});
        const QList<journal::ChildSummary> children = there.childrenModel()->children();
        ASSERT_EQ(children.size(), c.children) << "join " << c.join;
        EXPECT_EQ(children[0].plays + (c.children > 1 ? children[1].plays : 0), 4);
        const int mostPlays = std::max(children[0].plays, c.children > 1 ? children[1].plays : 0);
        EXPECT_EQ(mostPlays, c.join ? 4 : 3);
        // Importing again adds nothing and asks nothing once they are one.
        asked.clear();
        there.importJournal(file, [&](const QString& name) {
            asked.append(name);
            return c.join;
        });
        ASSERT_TRUE(editor::waitUntilAnswered(there.session()));
        int plays = 0;
        for (const journal::ChildSummary& child : there.childrenModel()->children())
            plays += child.plays;
        EXPECT_EQ(plays, 4) << "join " << c.join;
    }
}

// Without a folder open in the editor, Play starts the folder played last,
// on later days too, and says so when that folder has gone.
TEST_F(ChildrenResultsTest, playRemembersTheFolderPlayedLast)
{
    writeJournal();
    const QString played = temporary.filePath("Игры/Звери");
    QDir().mkpath(played);
    {
        ChildrenResultsWindow first(pictures, location, [] { return QString(); });
        ASSERT_TRUE(editor::waitUntilAnswered(first.session()));
        EXPECT_EQ(first.playFolder(), QString());
        first.playChosenChild(played);
    }
    {
        ChildrenResultsWindow later(pictures, location, [] { return QString(); });
        ASSERT_TRUE(editor::waitUntilAnswered(later.session()));
        EXPECT_EQ(later.playFolder(), played);
        EXPECT_TRUE(
            later.findChild<QLabel*>(QStringLiteral("playFolder"))->text().contains(QDir::toNativeSeparators(played)));
    }
    // The folder open in the editor comes first.
    ChildrenResultsWindow editing(pictures, location, [this] { return folder; });
    EXPECT_EQ(editing.playFolder(), folder);

    ASSERT_TRUE(QDir(played).removeRecursively());
    ChildrenResultsWindow gone(pictures, location, [] { return QString(); });
    ASSERT_TRUE(editor::waitUntilAnswered(gone.session()));
    EXPECT_EQ(gone.playFolder(), QString());
    const QString said = gone.findChild<QLabel*>(QStringLiteral("playFolder"))->text();
    EXPECT_TRUE(said.contains(QStringLiteral("no longer there"))) << said.toStdString();
}

// The export writes the rows shown, with a header, the child and the game on
// each; a name with a comma is quoted.
TEST_F(ChildrenResultsTest, exportsThePlaysShownAsCsv)
{
    writeJournal();
    openWindow();
    window->chooseChild(childId(QStringLiteral("Маша")));
    window->chooseGame(1);
    settle();
    window->renameChild(childId(QStringLiteral("Маша")), QStringLiteral("Маша, 5 лет"));
    settle();

    const QString file = temporary.filePath("Маша.csv");
    ASSERT_EQ(window->exportShown(file), QString());
    const QByteArray bytes = readAll(file);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8, marked so for spreadsheets
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + window->playsModel()->rowCount());
    EXPECT_EQ(lines[0].count(QLatin1Char(',')), 8);
    // The newest first: the second day's play, left unfinished, so without seconds.
    EXPECT_EQ(lines[1],
              QStringLiteral("\"Маша, 5 лет\",%1,2026-03-05,09:00,%2,%3,,2,2")
                  .arg(editor::gameName(1), QDir::toNativeSeparators(folder),
                       window->playsModel()->text(0, editor::PlaysTableModel::Verdict)));
    EXPECT_EQ(lines[2],
              QStringLiteral("\"Маша, 5 лет\",%1,2026-03-02,10:00,%2,Отлично!,12,3,1")
                  .arg(editor::gameName(1), QDir::toNativeSeparators(folder)));
}

// For a spreadsheet in Russian (decimal comma) the fields are separated by
// semicolons, by default and when chosen in the save dialog; the file name
// suggested holds nothing a Windows-formatted stick refuses.
TEST_F(ChildrenResultsTest, exportsForTheSpreadsheetOfTheUsersLanguage)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia), english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(editor::csvFormatFor(russian).separator, QLatin1Char(';'));
    EXPECT_EQ(editor::csvFormatFor(QLocale(QLocale::German, QLocale::Germany)).separator, QLatin1Char(';'));
    EXPECT_EQ(editor::csvFormatFor(english).separator, QLatin1Char(','));
    const QStringList filters = editor::csvFilters(russian);
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(editor::csvFormatOfFilter(filters[0], russian).separator, QLatin1Char(';'));
    EXPECT_EQ(editor::csvFormatOfFilter(filters[1], russian).separator, QLatin1Char(','));
    EXPECT_EQ(editor::csvFilters(english)[0], filters[1]);

    writeJournal();
    openWindow();
    window->renameChild(childId(QStringLiteral("Маша")), QStringLiteral("Маша; 5/6 лет?"));
    settle();
    window->chooseChild(childId(QStringLiteral("Маша; 5/6 лет?")));
    window->chooseGame(1);
    settle();
    EXPECT_EQ(window->suggestedCsvName(), QStringLiteral("Маша; 5_6 лет_ - %1.csv").arg(editor::gameName(1)));

    const QString file = temporary.filePath("Маша.csv");
    ASSERT_EQ(window->exportShown(file, editor::csvFormatFor(russian)), QString());
    const QByteArray bytes = readAll(file);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].count(QLatin1Char(';')), 8);
    EXPECT_EQ(lines[2],
              QStringLiteral("\"Маша; 5/6 лет?\";%1;2026-03-02;10:00;%2;Отлично!;12;3;1")
                  .arg(editor::gameName(1), QDir::toNativeSeparators(folder)));
}

// A name a spreadsheet would run as a formula is exported as text.
TEST_F(ChildrenResultsTest, exportKeepsFormulasText)
{
    writeJournal();
    openWindow();
    window->renameChild(childId(QStringLiteral("Маша")), QStringLiteral("=HYPERLINK(\"http://x\")"));
    settle();
    window->chooseChild(childId(QStringLiteral("=HYPERLINK(\"http://x\")")));
    window->chooseGame(1);
    settle();
    const QString file = temporary.filePath("Маша.csv");
    ASSERT_EQ(window->exportShown(file, editor::csvFormatFor(QLocale(QLocale::English, QLocale::UnitedStates))),
              QString());
    const QStringList lines = QString::fromUtf8(readAll(file).mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\")\","))) << lines[1].toStdString();
}

// Renaming and deleting change the journal itself; deleting asks first,
// naming the child and the number of plays.
TEST_F(ChildrenResultsTest, renamesAndDeletesInTheJournal)
{
    writeJournal();
    openWindow();
    const QString masha = childId(QStringLiteral("Маша"));
    window->renameChild(masha, QStringLiteral("Мария"));
    settle();
    EXPECT_EQ(listedNames(), (QStringList {QStringLiteral("Мария"), QStringLiteral("Петя")}));

    window->chooseChild(masha);
    settle();
    QString question;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    window->deleteChosenChild();
    settle();
    EXPECT_TRUE(question.contains(QStringLiteral("Мария"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("3"))) << question.toStdString();
    EXPECT_EQ(listedNames(), QStringList {QStringLiteral("Петя")});

    window.reset();
    journal::JournalReader reader(location);
    ASSERT_TRUE(reader.isOpen()) << reader.error().toStdString();
    const QList<journal::ChildSummary> children = reader.children();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0].name, QStringLiteral("Петя"));
    EXPECT_TRUE(reader.plays(masha, 0).isEmpty());
}

// A new journal says how to begin; names of every kind, up to the longest a
// name may be, are listed exactly as written, whether added in the window or
// by the game.
TEST_F(ChildrenResultsTest, listsNamesAsWritten)
{
    openWindow();
    EXPECT_TRUE(window->shownNotice().contains(QStringLiteral("Add"))) << window->shownNotice().toStdString();

    const QStringList names = {
        QStringLiteral("O'Brien \"Жучок\""), QStringLiteral("Robert'); DROP TABLE children;--"),
        QStringLiteral("Ёжик Ясь Ⅱ 🐻"),
        QString(journal::JournalReader::kLongestChildName, QChar(0x44F)), // the longest a name may be
    };
    for (const QString& name : names) {
        window->addChild(name);
        settle();
        EXPECT_EQ(window->chosenChildId(), childId(name)) << name.left(40).toStdString();
        EXPECT_TRUE(window->shownNotice().contains(QStringLiteral("Play")));
    }
    {
        journal::JournalWriter writer(location);
        play(writer, QStringLiteral("Ки'ра; SELECT 1"), 3, folder, at(kFirstDay, 8),
             {task(1, at(kFirstDay, 8), QStringLiteral("cat"), {QStringLiteral("cat")}, 500)},
             QStringLiteral("Отлично!"), 3);
        writer.flush();
    }
    window->refresh();
    settle();
    QStringList expected = names;
    expected.append(QStringLiteral("Ки'ра; SELECT 1"));
    QStringList listed = listedNames();
    std::sort(expected.begin(), expected.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
}

// A name an older journal kept whole, however long, is drawn cut at the
// longest a name may now be: the list, the heading and its tooltip lay out a
// line, not a megabyte, and renaming in place starts from what fits.
TEST_F(ChildrenResultsTest, drawsAHugeStoredNameCutShort)
{
    writeJournal();
    runSql(QStringLiteral("UPDATE children SET name = replace(hex(zeroblob(1048576)), '00', 'ж') WHERE name = 'Петя'"));
    openWindow();
    const QString huge(1 << 20, QChar(u'ж'));
    const QString petya = childId(huge);
    ASSERT_FALSE(petya.isEmpty()) << "the journal keeps the name whole";
    window->chooseChild(petya);
    settle();
    window->grab(); // draws the list and the heading

    const QString cut = QString(200, QChar(u'ж')) + QChar(0x2026);
    EXPECT_TRUE(listedNames().contains(cut));
    EXPECT_TRUE(listedNames().contains(QStringLiteral("Маша")));
    auto* model = window->childrenModel();
    EXPECT_EQ(model->index(model->rowOf(petya)).data(Qt::EditRole).toString(), QString(200, QChar(u'ж')));
    auto* title = window->findChild<QLabel*>(QStringLiteral("childTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_LE(title->text().size(), cut.size());
    EXPECT_EQ(title->toolTip(), cut);
}

// A file that is not a journal gets a plain message and the offer of a fresh
// journal, which keeps the old file beside the new one.
TEST_F(ChildrenResultsTest, offersAFreshJournalInPlaceOfADamagedOne)
{
    const QByteArray garbage = QByteArray("This is not a journal at all.\n").repeated(200);
    writeAll(location.sqliteFile, garbage);
    openWindow();
    ASSERT_TRUE(window->showsJournalProblem());
    EXPECT_TRUE(window->shownNotice().contains(QStringLiteral("damaged"))) << window->shownNotice().toStdString();
    ASSERT_TRUE(window->freshJournalButton()->isVisible());

    window->freshJournalButton()->click();
    settle();
    EXPECT_FALSE(window->showsJournalProblem());
    const QStringList kept = QDir(temporary.path()).entryList({QStringLiteral("journal.sqlite.broken-*")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readAll(temporary.filePath(kept[0])), garbage);
    window->addChild(QStringLiteral("Маша"));
    settle();
    EXPECT_EQ(listedNames(), QStringList {QStringLiteral("Маша")});
}

// Damage inside the file, where opening it does not notice, is found by the
// check the window runs in the background: the fresh journal is offered, the
// old file kept, and what can still be read of it is copied over.
TEST_F(ChildrenResultsTest, findsDamageInsideAndCopiesWhatCanBeRead)
{
    writeJournal();
    {
        journal::JournalWriter writer(location);
        for (int n = 0; n < 40; ++n)
            play(writer, QStringLiteral("Ребёнок %1").arg(n), 1, folder, at(kFirstDay, 9),
                 {task(1, at(kFirstDay, 9), QStringLiteral("cat"), {QStringLiteral("cat")}, 700)},
                 QStringLiteral("Отлично!"), 5);
        writer.flush();
    }
    QFile file(location.sqliteFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() - 4096);
    file.write(QByteArray(40, '\xff'));
    file.close();

    openWindow();
    ASSERT_TRUE(window->showsJournalProblem());
    EXPECT_TRUE(window->shownNotice().contains(QStringLiteral("damaged"))) << window->shownNotice().toStdString();
    ASSERT_TRUE(window->freshJournalButton()->isVisible());
    window->freshJournalButton()->click();
    settle();
    EXPECT_FALSE(window->showsJournalProblem());
    EXPECT_EQ(QDir(temporary.path()).entryList({QStringLiteral("journal.sqlite.broken-*")}).size(), 1);
    window->copyReadable();
    settle();
    EXPECT_GT(window->childrenModel()->rowCount(), 0);
    EXPECT_FALSE(window->showsJournalProblem());
}

// "Start a fresh journal" is for a damaged file only: a newer program's
// journal and another program's database are sound files that a fresh start
// would take away from their owners.
TEST_F(ChildrenResultsTest, offersNoFreshJournalForSoundFiles)
{
    const QStringList statements = {QStringLiteral("CREATE TABLE notes (text TEXT)"),
                                    QStringLiteral("UPDATE journal_version SET version = 99")};
    for (const QString& statement : statements) {
        SCOPED_TRACE(statement.toStdString());
        QFile::remove(location.sqliteFile);
        if (statement.contains(QLatin1String("journal_version")))
            writeJournal();
        runSql(statement);
        openWindow();
        EXPECT_TRUE(window->showsJournalProblem());
        EXPECT_FALSE(window->freshJournalButton()->isVisible());
        window.reset();
    }
}

// A question that fails is a problem with the database's words, never an
// empty list; "Try again" connects anew and shows the children again.
TEST_F(ChildrenResultsTest, failedQuestionIsAProblemAndTryAgainReconnects)
{
    writeJournal();
    openWindow();
    ASSERT_EQ(listedNames().size(), 2);
    runSql(QStringLiteral("ALTER TABLE plays RENAME TO plays_away"));
    window->refresh();
    settle();
    ASSERT_TRUE(window->showsJournalProblem());
    EXPECT_TRUE(window->shownNotice().contains(QStringLiteral("plays"))) << window->shownNotice().toStdString();
    EXPECT_FALSE(window->freshJournalButton()->isVisible());

    runSql(QStringLiteral("ALTER TABLE plays_away RENAME TO plays"));
    window->tryAgainButton()->click();
    settle();
    EXPECT_FALSE(window->showsJournalProblem());
    EXPECT_EQ(listedNames().size(), 2);
}

// With a centre's server, the journal bar says how many of this computer's
// records wait to be sent, even while the server cannot be reached.
TEST_F(ChildrenResultsTest, saysHowManyRecordsWaitToBeSent)
{
    location = journal::journalLocationFromText(QStringLiteral("postgresql://teacher@/results?host=") +
                                                temporary.filePath("no-server"));
    {
        journal::JournalWriter writer(location);
        play(writer, QStringLiteral("Маша"), 1, folder, at(kFirstDay, 10),
             {task(1, at(kFirstDay, 10), QStringLiteral("cat"), {QStringLiteral("cat")}, 700)},
             QStringLiteral("Отлично!"), 5);
        writer.flush();
    }
    openWindow();
    EXPECT_TRUE(window->showsJournalProblem());
    EXPECT_TRUE(window->journalNote().contains(QStringLiteral("2 record"))) << window->journalNote().toStdString();
}

// Play starts the game as the child, with each argument as it is and the
// journal the window reads in the game's environment.
TEST(ChildrenResultsPlay, startsTheGameAsTheChildOnTheSameJournal)
{
    EXPECT_EQ(
        editor::gameArgumentsForChild(QStringLiteral("/games/Звери"), QStringLiteral("-Маша \"x\"; rm")),
        (QStringList {QStringLiteral("--child"), QStringLiteral("-Маша \"x\"; rm"), QStringLiteral("/games/Звери")}));
    journal::JournalLocation server;
    server.server = QUrl(QStringLiteral("postgresql://teacher@school/results"));
    EXPECT_EQ(editor::gameEnvironment(server).value(QStringLiteral("PICTURE_GAMES_JOURNAL")),
              QStringLiteral("postgresql://teacher@school/results"));
    EXPECT_NE(editor::journalServerProblem(QStringLiteral("postgresql://teacher:secret@school/results")), QString());
    EXPECT_EQ(editor::journalServerProblem(QStringLiteral("postgresql://teacher@school/results")), QString());
}

} // namespace
