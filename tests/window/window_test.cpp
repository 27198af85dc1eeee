// The game executable in a real X server: where its window lands, how task
// bars name it, what the menu looks like, how a pointer hovering and pressing
// feels, and how a game plays with keys alone or with one switch.

#include "platform/cp1251.h"
#include "window_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Odd one out on a 1476 by 1063 window at 25,35: tiles of 381 pixels at tops
// 100 and 501, lefts 347 and 748, clear of the 81 pixel high Back button from
// the first play on.
constexpr int kOddOneOutHalfTile = 190;
const QPoint kOddOneOutTileCentres[] = {{25 + 347 + 190, 35 + 100 + 190},
                                        {25 + 748 + 190, 35 + 100 + 190},
                                        {25 + 347 + 190, 35 + 501 + 190},
                                        {25 + 748 + 190, 35 + 501 + 190}};

// One property of a window as xprop shows it, e.g. "\"Игра\"" for a name.
std::string windowProperty(const QString& windowId, const QString& name)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8"); // names in their letters, not escaped
    process.setProcessEnvironment(environment);
    process.start("xprop", {"-id", windowId, "-notype", name});
    process.waitForFinished(30000);
    const QString line = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return line.section(" = ", 1).toStdString();
}

// The window class a desktop entry expects the game's window to have.
QString startupWindowClass()
{
    QFile script(QStringLiteral(PG_DESKTOP_ENTRY_SCRIPT));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : QString::fromUtf8(script.readAll()).split('\n')) {
        if (line.startsWith("StartupWMClass="))
            return line.section('=', 1);
    }
    return {};
}

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString game = qEnvironmentVariable("PG_GAME_EXECUTABLE");
        ASSERT_FALSE(game.isEmpty()) << "PG_GAME_EXECUTABLE is not set";
        executable = dir.filePath("picture-games");
        ASSERT_TRUE(QFile::copy(game, executable));
        QFile::setPermissions(executable, QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
    }

    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    QString picture(const QString& name, QColor colour)
    {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name + ".bmp");
        image.save(path, "BMP");
        return path;
    }

    void writeIni(const QString& text)
    {
        QFile file(dir.filePath("Game.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(platform::encodeCp1251(text).value());
    }

    // A skin where every look of every button is a colour of its own.
    QString skin()
    {
        QString text = "[Main]\r\nBackGroundPicture=" + picture("background", background) + "\r\n";
        const QStringList buttons = {"Game1", "Game2", "Game3", "Game4", "Close", "Back", "Change", "Yes", "No", "Ok"};
        for (int index = 0; index < buttons.size(); ++index) {
            const QStringList looks = {"", "Over", "Press"};
            for (int look = 0; look < 3; ++look) {
                const QString key = buttons[index] + "Button" + looks[look];
                text += key + "=" + picture(key, lookColour(index, look)) + "\r\n";
            }
        }
        text += "[Game1]\r\nInfo=Описание\r\n";
        return text;
    }

    static QColor lookColour(int button, int look) { return QColor::fromHsv(button * 36, 255, 120 + look * 60); }

    // Odd one out with two categories told apart by colour: reds and blues.
    QString oddOneOutSkin()
    {
        QString text = skin();
        text += "[Game3]\r\nInfo=Найди лишнюю картинку\r\nRepeat=2\r\nTime1=60\r\nTime2=120\r\n";
        text.replace("[Main]\r\nBackGroundPicture",
                     "[Main]\r\nCategoryCount=2\r\nResult1=Молодец!\r\nBackGroundPicture");
        text += "[Category]\r\nCategory1ItemsCount=3\r\nCategory2ItemsCount=3\r\n";
        for (int category = 1; category <= 2; ++category) {
            text += QString("[Category%1]\r\n").arg(category);
            for (int item = 1; item <= 3; ++item) {
                const QColor colour = category == 1 ? QColor(200 + item * 15, 40, 40) : QColor(40, 40, 200 + item * 15);
                text += QString("Item%1File=%2\r\n")
                            .arg(item)
                            .arg(picture(QString("c%1i%2").arg(category).arg(item), colour));
            }
        }
        return text;
    }

    // The odd tile (0 to 3) of the board on screen, read from the colours of
    // the tiles; -1 when no board of three and one shows within 5 seconds.
    static int oddTileOnScreen()
    {
        QElapsedTimer timer;
        timer.start();
        do {
            const QImage shot = screenshot();
            int reds = 0;
            int redTile = -1, blueTile = -1;
            for (int tile = 0; tile < 4; ++tile) {
                const QColor c = shot.pixelColor(kOddOneOutTileCentres[tile]);
                if (c.red() > 150 && c.blue() < 100) {
                    ++reds;
                    redTile = tile;
                } else if (c.blue() > 150 && c.red() < 100) {
                    blueTile = tile;
                }
            }
            if (redTile >= 0 && blueTile >= 0 && (reds == 1 || reds == 3))
                return reds == 1 ? redTile : blueTile;
            pause(50);
        } while (timer.elapsed() < 5000);
        return -1;
    }

    void start()
    {
        process.setWorkingDirectory(dir.path());
        process.start(executable, {});
        ASSERT_TRUE(process.waitForStarted());
        QElapsedTimer timer;
        timer.start();
        while (windowId.isEmpty() && timer.elapsed() < 15000) {
            windowId = runTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(process.processId())})
                           .section('\n', 0, 0);
            if (windowId.isEmpty())
                pause(100);
        }
        ASSERT_FALSE(windowId.isEmpty()) << "the game window did not appear";
    }

    QTemporaryDir dir;
    QString executable;
    QProcess process;
    QString windowId;
    const QColor background {250, 240, 200};
};

} // namespace

TEST_F(GameWindowTest, MenuFillsTheDesktopAndShowsEachButtonAtItsPlace)
{
    writeIni(skin());
    start();
    const QString geometry = runTool("xdotool", {"getwindowgeometry", windowId});
    EXPECT_TRUE(geometry.contains("Position: 25,35")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("Geometry: 1476x1063")) << geometry.toStdString();

    // Button centres on a 1476 by 1063 window: left 492, width 492, height
    // 108, tops 199, 332, 465, 598 and 756 for the close button; the window
    // itself sits at 25,35.
    const int tops[] = {199, 332, 465, 598, 756};
    const int buttonOf[] = {0, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        const QPoint centre(25 + 492 + 246, 35 + tops[i] + 54);
        EXPECT_TRUE(waitForColour(centre, lookColour(buttonOf[i], 0))) << "button " << i;
    }
    EXPECT_TRUE(near(screenshot().pixelColor(25 + 100, 35 + 100), background));
    screenshot().save(QDir::temp().filePath("picture-games-menu.png"));
}

TEST_F(GameWindowTest, TaskBarsListTheWindowUnderTheApplicationTitle)
{
    // The name a task bar or window list shows is the application title alone,
    // and the window class is the one the desktop entry names.
    writeIni(skin());
    start();
    EXPECT_EQ(windowProperty(windowId, "_NET_WM_NAME"), "\"Игра\"");
    EXPECT_EQ(windowProperty(windowId, "WM_NAME"), "\"Игра\"");
    const QString windowClass = startupWindowClass();
    ASSERT_FALSE(windowClass.isEmpty()) << "the desktop entry names no StartupWMClass";
    EXPECT_EQ(windowProperty(windowId, "WM_CLASS"),
              QStringLiteral("\"picture-games\", \"%1\"").arg(windowClass).toStdString());
}

TEST_F(GameWindowTest, HoverAndPressShowTheirLooksAndTheInformationScreenFollows)
{
    writeIni(skin());
    start();
    const QPoint game2(25 + 492 + 246, 35 + 332 + 54);
    ASSERT_TRUE(waitForColour(game2, lookColour(1, 0)));
    runTool("xdotool", {"mousemove", QString::number(game2.x()), QString::number(game2.y())});
    EXPECT_TRUE(waitForColour(game2, lookColour(1, 1))) << "hovered look";
    runTool("xdotool", {"click", "1"});
    EXPECT_TRUE(waitForColour(game2, lookColour(1, 2), 400)) << "pressed look";
    // Half a second later: the information screen with the game's title picture
    // (its menu look) at the top and the Yes button at the bottom left.
    const QPoint title(25 + 369 + 369, 35 + 100 + 81);
    EXPECT_TRUE(waitForColour(title, lookColour(1, 0)));
    const QPoint yes(25 + 224 + 184, 35 + 902 + 40);
    EXPECT_TRUE(waitForColour(yes, lookColour(7, 0)));
    screenshot().save(QDir::temp().filePath("picture-games-info.png"));
}

TEST_F(GameWindowTest, OddOneOutIsPlayedToItsResultWithThePointer)
{
    writeIni(oddOneOutSkin());
    start();

    const QPoint game3(25 + 492 + 246, 35 + 465 + 54);
    ASSERT_TRUE(waitForColour(game3, lookColour(2, 0)));
    runTool("xdotool", {"mousemove", QString::number(game3.x()), QString::number(game3.y()), "click", "1"});
    const QPoint yes(25 + 224 + 184, 35 + 902 + 40);
    ASSERT_TRUE(waitForColour(yes, lookColour(7, 0)));
    runTool("xdotool", {"mousemove", QString::number(yes.x()), QString::number(yes.y()), "click", "1"});

    const auto& centres = kOddOneOutTileCentres;
    for (int task = 0; task < 2; ++task) {
        const int odd = oddTileOnScreen();
        ASSERT_GE(odd, 0) << "no board of three and one on screen";
        if (task == 0)
            screenshot().save(QDir::temp().filePath("picture-games-game3.png"));
        runTool("xdotool",
                {"mousemove", QString::number(centres[odd].x()), QString::number(centres[odd].y()), "click", "1"});
        pause(300);
    }
    // The result screen: Ok where No stands, and the game's title picture.
    const QPoint ok(25 + 882 + 184, 35 + 902 + 40);
    EXPECT_TRUE(waitForColour(ok, lookColour(9, 0)));
    EXPECT_TRUE(waitForColour(QPoint(25 + 369 + 369, 35 + 100 + 81), lookColour(2, 0)));
    screenshot().save(QDir::temp().filePath("picture-games-result.png"));
    runTool("xdotool", {"mousemove", QString::number(ok.x()), QString::number(ok.y()), "click", "1"});
    EXPECT_TRUE(waitForColour(game3, lookColour(2, 0))) << "back on the menu";
}

TEST_F(GameWindowTest, OddOneOutIsPlayedToItsResultAndBackWithKeysAlone)
{
    // No pointer at all: Tab moves the focus, shown as the button's hovered
    // look or as a frame around a tile, and Enter presses.
    writeIni(oddOneOutSkin());
    start();
    runTool("xdotool", {"windowfocus", "--sync", windowId});
    const auto press = [&](const QStringList& keys) {
        runTool("xdotool", QStringList {"key", "--delay", "60"} + keys);
    };

    const QPoint game3(25 + 492 + 246, 35 + 465 + 54);
    ASSERT_TRUE(waitForColour(game3, lookColour(2, 0)));
    press({"Tab", "Tab", "Tab"});
    EXPECT_TRUE(waitForColour(game3, lookColour(2, 1))) << "game 3 focused shows its hovered look";
    EXPECT_TRUE(near(screenshot().pixelColor(25 + 492 + 246, 35 + 332 + 54), lookColour(1, 0)))
        << "game 2 normal again";
    screenshot().save(QDir::temp().filePath("picture-games-keys-menu.png"));
    press({"Return"});
    EXPECT_TRUE(waitForColour(game3, lookColour(2, 2), 400)) << "pressed look";

    const QPoint yes(25 + 224 + 184, 35 + 902 + 40);
    ASSERT_TRUE(waitForColour(yes, lookColour(7, 0)));
    press({"Tab"});
    EXPECT_TRUE(waitForColour(yes, lookColour(7, 1))) << "Yes focused shows its hovered look";
    press({"Return"});

    // The frame: an orange band just outside the tile's left edge.
    const QColor frameColour(255, 140, 0);
    int focusedTile = -1; // a new screen starts with nothing focused
    for (int task = 0; task < 2; ++task) {
        const int odd = oddTileOnScreen();
        ASSERT_GE(odd, 0) << "no board of three and one on screen";
        // Tab goes through the tiles by number and then Back; the first Tab
        // on a screen focuses tile 1.
        const int tabs = focusedTile < 0 ? odd + 1 : (odd - focusedTile + 5) % 5;
        for (int tab = 0; tab < tabs; ++tab)
            press({"Tab"});
        focusedTile = odd;
        const QPoint band(kOddOneOutTileCentres[odd].x() - kOddOneOutHalfTile - 5, kOddOneOutTileCentres[odd].y());
        EXPECT_TRUE(waitForColour(band, frameColour)) << "the focused tile is framed";
        if (task == 0)
            screenshot().save(QDir::temp().filePath("picture-games-keys-game3.png"));
        press({"Return"});
        pause(300);
    }

    const QPoint ok(25 + 882 + 184, 35 + 902 + 40);
    ASSERT_TRUE(waitForColour(ok, lookColour(9, 0))) << "the result screen";
    press({"Tab"});
    EXPECT_TRUE(waitForColour(ok, lookColour(9, 1))) << "Ok focused shows its hovered look";
    screenshot().save(QDir::temp().filePath("picture-games-keys-result.png"));
    press({"Return"});
    EXPECT_TRUE(waitForColour(game3, lookColour(2, 0))) << "back on the menu";
}

TEST_F(GameWindowTest, OddOneOutIsPlayedWithOneSwitchWhileTheFocusScans)
{
    // The focus moves by itself every 1.5 seconds; the player only presses
    // Space when it rests on the right item, with speech on throughout.
    writeIni(oddOneOutSkin() + "[Access]\r\nScanInterval=1500\r\nSpeak=1\r\nSpeakNames=1\r\n");
    start();
    runTool("xdotool", {"windowfocus", "--sync", windowId});
    // Waits for the scanning to bring the focus to where `colour` shows at
    // `where`, then presses the switch.
    const auto selectWhenShown = [&](QPoint where, QColor colour, const char* shotName) {
        if (!waitForColour(where, colour, 15000))
            return false;
        if (shotName)
            screenshot().save(QDir::temp().filePath(shotName));
        runTool("xdotool", {"key", "space"});
        return true;
    };

    const QPoint game3(25 + 492 + 246, 35 + 465 + 54);
    ASSERT_TRUE(waitForColour(game3, lookColour(2, 0)));
    runTool("xdotool", {"key", "space"}); // the first press starts the scanning
    ASSERT_TRUE(selectWhenShown(game3, lookColour(2, 1), "picture-games-scan-menu.png")) << "game 3 never focused";
    const QPoint yes(25 + 224 + 184, 35 + 902 + 40);
    ASSERT_TRUE(selectWhenShown(yes, lookColour(7, 1), nullptr)) << "Yes never focused";
    const QColor frameColour(255, 140, 0);
    for (int task = 0; task < 2; ++task) {
        const int odd = oddTileOnScreen();
        ASSERT_GE(odd, 0) << "no board of three and one on screen";
        const QPoint band(kOddOneOutTileCentres[odd].x() - kOddOneOutHalfTile - 5, kOddOneOutTileCentres[odd].y());
        ASSERT_TRUE(selectWhenShown(band, frameColour, task == 0 ? "picture-games-scan-game3.png" : nullptr))
            << "the odd tile was never framed";
        pause(300);
    }
    const QPoint ok(25 + 882 + 184, 35 + 902 + 40);
    ASSERT_TRUE(selectWhenShown(ok, lookColour(9, 1), "picture-games-scan-result.png")) << "Ok never focused";
    EXPECT_TRUE(waitForColour(game3, lookColour(2, 0))) << "back on the menu";
    EXPECT_EQ(process.state(), QProcess::Running);
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
