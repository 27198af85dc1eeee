// The game killed with SIGKILL in the middle of a play: the journal it wrote
// to stays sound and keeps every task finished before, losing at most the
// one under way.

#include "journal/journal_reader.h"
#include "platform/cp1251.h"
#include "rules/screen_layout.h"
#include "window_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The window of a 1526 by 1133 screen: 1476 by 1063 at 25,35.
const QPoint kWindow(25, 35);
const QSize kWindowSize(1476, 1063);
const QPoint kGame3Button = kWindow + QPoint(492 + 246, 465 + 54);
const QPoint kYesButton = kWindow + QPoint(224 + 184, 902 + 40);
const QColor kRed(220, 40, 40);
const QColor kBlue(40, 40, 220);

// A game folder for odd one out with a long play: red pictures and a blue one.
QString gameFolder(const QString& root)
{
    const QString folder = root + QStringLiteral("/game");
    QString ini = QStringLiteral("[Main]\r\nBackGroundPicture=background.bmp\r\nCategoryCount=2\r\n");
    const QStringList buttons = {"Game1", "Game2", "Game3", "Game4", "Close", "Back", "Change", "Yes", "No", "Ok"};
    const QStringList looks = {"", "Over", "Press"};
    for (int button = 0; button < buttons.size(); ++button) {
        for (int look = 0; look < 3; ++look) {
            const QString key = buttons[button] + "Button" + looks[look];
            writeBmp(folder + "/" + key + ".bmp", lookColour(button, look));
            ini += key + "=" + key + ".bmp\r\n";
        }
    }
    writeBmp(folder + "/background.bmp", QColor(250, 240, 200));
    ini += "[Game3]\r\nInfo=Найди лишнюю\r\nRepeat=50\r\nTime1=60\r\nTime2=120\r\n[Category]\r\n"
           "Category1ItemsCount=3\r\nCategory2ItemsCount=3\r\n";
    for (int category = 1; category <= 2; ++category) {
        ini += QString("[Category%1]\r\n").arg(category);
        for (int item = 1; item <= 3; ++item) {
            writeBmp(folder + QString("/c%1i%2.bmp").arg(category).arg(item), category == 1 ? kRed : kBlue);
            ini += QString("Item%1File=c%2i%1.bmp\r\nItem%1Name=Картинка %2-%1\r\n").arg(item).arg(category);
        }
    }
    QFile file(folder + "/Game.ini");
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(*platform::encodeCp1251(ini));
    return folder;
}

void click(QPoint where)
{
    runTool("xdotool", {"mousemove", QString::number(where.x()), QString::number(where.y()), "click", "1"});
}

TEST(JournalKill, KilledMidPlayLosesAtMostTheTaskUnderWay)
{
    QTemporaryDir home;
    const QString folder = gameFolder(home.path());
    ASSERT_FALSE(folder.isEmpty());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.remove("PICTURE_GAMES_JOURNAL");
    // English, so the child without --child is "Unnamed".
    environment.insert("LANG", "C");
    environment.remove("LC_ALL");
    environment.remove("LC_MESSAGES");
    environment.remove("LANGUAGE");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(qEnvironmentVariable("PG_GAME_EXECUTABLE"), {folder});
    ASSERT_TRUE(game.waitForStarted());

    ASSERT_TRUE(waitForColour(kGame3Button, lookColour(2, 0), 15000)) << "the menu did not show";
    click(kGame3Button);
    ASSERT_TRUE(waitForColour(kYesButton, lookColour(7, 0)));
    click(kYesButton);
    const std::vector<QRect> tiles = rules::tileLayout(3, kWindowSize, kWindowSize.width());
    const QPoint firstTile = kWindow + tiles[0].center();
    bool boardShown = false;
    for (int wait = 0; wait < 100 && !boardShown; ++wait) {
        const QColor shown = screenshot().pixelColor(firstTile);
        boardShown = near(shown, kRed) || near(shown, kBlue);
        pause(50);
    }
    ASSERT_TRUE(boardShown);

    // Clicking the four tiles in turn solves every board within four clicks.
    constexpr int kClicks = 14;
    for (int clickNumber = 0; clickNumber < kClicks; ++clickNumber) {
        click(kWindow + tiles[clickNumber % 4].center());
        pause(100);
    }
    // The journal writes on a thread of its own: a moment for the tasks
    // handed over, then the kill while a board is up.
    pause(1500);
    game.kill();
    ASSERT_TRUE(game.waitForFinished());

    const QString file = home.filePath("data/picture-games/journal.sqlite");
    ASSERT_TRUE(QFile::exists(file));
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("killed"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery check(QStringLiteral("PRAGMA integrity_check"), db);
        ASSERT_TRUE(check.next());
        EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
        QSqlQuery counts(QStringLiteral("SELECT COUNT(DISTINCT t.id), COUNT(c.task), COALESCE(SUM(c.is_right), 0),"
                                        " MAX(t.number) FROM tasks t LEFT JOIN choices c ON c.task = t.id"),
                         db);
        ASSERT_TRUE(counts.next());
        const int tasks = counts.value(0).toInt();
        const int choices = counts.value(1).toInt();
        const int right = counts.value(2).toInt();
        // Every task kept is whole: solved by its one right choice, numbered
        // without a gap.
        EXPECT_GE(tasks, kClicks / 4);
        EXPECT_EQ(right, tasks);
        EXPECT_EQ(counts.value(3).toInt(), tasks);
        // What is missing is the board under way, where at most three wrong
        // clicks were made.
        EXPECT_LE(kClicks - choices, 3) << choices << " of " << kClicks << " clicks kept";
        EXPECT_GE(kClicks - choices, 0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("killed"));

    // The next start finds the journal sound, the play under the unnamed child.
    journal::JournalLocation location;
    location.sqliteFile = file;
    journal::JournalReader reader(location);
    ASSERT_TRUE(reader.isOpen()) << reader.error().toStdString();
    const QList<journal::ChildSummary> children = reader.children();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children.first().name, QStringLiteral("Unnamed"));
    EXPECT_EQ(children.first().plays, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
