// The game executable in a real X server: where its window lands, how task
// bars name it, what the menu looks like, and how a pointer hovering and
// pressing feels.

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
    const QColor background{250, 240, 200};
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
    EXPECT_EQ(windowProperty(windowId, "WM_CLASS"), QStringLiteral("\"picture-games\", \"%1\"").arg(windowClass).toStdString());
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
    // Two categories told apart by colour: reds and blues.
    QString text = skin();
    text += "[Game3]\r\nInfo=Найди лишнюю картинку\r\nRepeat=2\r\nTime1=60\r\nTime2=120\r\n";
    text.replace("[Main]\r\nBackGroundPicture", "[Main]\r\nCategoryCount=2\r\nResult1=Молодец!\r\nBackGroundPicture");
    text += "[Category]\r\nCategory1ItemsCount=3\r\nCategory2ItemsCount=3\r\n";
    for (int category = 1; category <= 2; ++category) {
        text += QString("[Category%1]\r\n").arg(category);
        for (int item = 1; item <= 3; ++item) {
            const QColor colour = category == 1 ? QColor(200 + item * 15, 40, 40) : QColor(40, 40, 200 + item * 15);
            text += QString("Item%1File=%2\r\n").arg(item).arg(picture(QString("c%1i%2").arg(category).arg(item), colour));
        }
    }
    writeIni(text);
    start();

    const QPoint game3(25 + 492 + 246, 35 + 465 + 54);
    ASSERT_TRUE(waitForColour(game3, lookColour(2, 0)));
    runTool("xdotool", {"mousemove", QString::number(game3.x()), QString::number(game3.y()), "click", "1"});
    const QPoint yes(25 + 224 + 184, 35 + 902 + 40);
    ASSERT_TRUE(waitForColour(yes, lookColour(7, 0)));
    runTool("xdotool", {"mousemove", QString::number(yes.x()), QString::number(yes.y()), "click", "1"});

    // Tiles of 396 pixels at tops 100 and 516, lefts 332 and 748.
    const QPoint centres[] = {{25 + 332 + 198, 35 + 100 + 198}, {25 + 748 + 198, 35 + 100 + 198},
                              {25 + 332 + 198, 35 + 516 + 198}, {25 + 748 + 198, 35 + 516 + 198}};
    for (int task = 0; task < 2; ++task) {
        int odd = -1;
        QElapsedTimer timer;
        timer.start();
        while (odd < 0 && timer.elapsed() < 5000) {
            const QImage shot = screenshot();
            int reds = 0;
            int redTile = -1, blueTile = -1;
            for (int tile = 0; tile < 4; ++tile) {
                const QColor c = shot.pixelColor(centres[tile]);
                if (c.red() > 150 && c.blue() < 100) {
                    ++reds;
                    redTile = tile;
                } else if (c.blue() > 150 && c.red() < 100) {
                    blueTile = tile;
                }
            }
            if (redTile >= 0 && blueTile >= 0)
                odd = reds == 1 ? redTile : (reds == 3 ? blueTile : -1);
            if (odd < 0)
                pause(50);
        }
        ASSERT_GE(odd, 0) << "no board of three and one on screen";
        if (task == 0)
            screenshot().save(QDir::temp().filePath("picture-games-game3.png"));
        runTool("xdotool", {"mousemove", QString::number(centres[odd].x()), QString::number(centres[odd].y()), "click", "1"});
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

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
