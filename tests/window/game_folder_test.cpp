// A game folder of one's own, played through the installed launcher: the
// program installed into a temporary prefix, started from another folder on
// a folder made on Windows, a folder the catalogue builder wrote, and a folder
// that is not a game folder at all.

#include "platform/cp1251.h"
#include "window_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The window of a 1526 by 1133 screen: 1476 by 1063 at 25,35.
const QPoint kWindow(25, 35);
const QPoint kGame3Button = kWindow + QPoint(492 + 246, 465 + 54);
const QPoint kYesButton = kWindow + QPoint(224 + 184, 902 + 40);

class InstalledGame : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prefix = new QTemporaryDir;
        QProcess install;
        install.start(QStringLiteral("cmake"),
                      {"--install", qEnvironmentVariable("PG_BUILD_DIR"), "--prefix", prefix->path()});
        install.waitForFinished(120000);
        installed = install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
        if (!installed)
            qWarning("%s", install.readAllStandardError().constData());
    }
    static void TearDownTestSuite()
    {
        delete prefix;
        prefix = nullptr;
    }

    void SetUp() override { ASSERT_TRUE(installed) << "cmake --install into a temporary prefix failed"; }

    void TearDown() override
    {
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished();
        }
    }

    static QString command(const QString& name) { return prefix->filePath(QStringLiteral("games/") + name); }

    // Starts the installed launcher from a folder that is not the game folder.
    void play(const QStringList& arguments)
    {
        game.setWorkingDirectory(elsewhere.path());
        game.start(command(QStringLiteral("picture-games")), arguments);
        ASSERT_TRUE(game.waitForStarted());
    }

    // The visible windows of the game: the main window, and a message box if one opened.
    QStringList visibleWindows(int waitMs)
    {
        QStringList windows;
        QElapsedTimer timer;
        timer.start();
        do {
            windows = runTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(game.processId())})
                          .split('\n', Qt::SkipEmptyParts);
            if (!windows.isEmpty())
                break;
            pause(100);
        } while (timer.elapsed() < waitMs);
        return windows;
    }

    // The window's state as the window manager is asked to keep it (_NET_WM_STATE).
    static QString windowState(const QString& window) { return runTool("xprop", {"-id", window, "_NET_WM_STATE"}); }

    void click(QPoint where)
    {
        runTool("xdotool", {"mousemove", QString::number(where.x()), QString::number(where.y()), "click", "1"});
    }

    QTemporaryDir elsewhere;
    QProcess game;
    static inline QTemporaryDir* prefix = nullptr;
    static inline bool installed = false;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A folder as it comes from a Windows PC: Game.ini in Windows-1251 with CR LF
// and "\" paths spelt in another case than the files, a program file beside
// it; `mainKeys` are more lines of [Main].
QString windowsFolder(const QString& root, const QString& mainKeys = {})
{
    const QString folder = root + QStringLiteral("/Игра с Windows");
    QString ini = QStringLiteral("[Main]\r\nBackGroundPicture=Картинки\\Фон.BMP\r\nCategoryCount=2\r\n") + mainKeys;
    const QStringList buttons = {"Game1", "Game2", "Game3", "Game4", "Close", "Back", "Change", "Yes", "No", "Ok"};
    const QStringList looks = {"", "Over", "Press"};
    for (int button = 0; button < buttons.size(); ++button) {
        for (int look = 0; look < 3; ++look) {
            const QString key = buttons[button] + "Button" + looks[look];
            writeBmp(folder + "/картинки/кнопки/" + key.toLower() + ".bmp", lookColour(button, look));
            ini += key + "=Картинки\\Кнопки\\" + key + ".BMP\r\n";
        }
    }
    writeBmp(folder + "/картинки/фон.bmp", QColor(250, 240, 200));
    ini += "[Game3]\r\nInfo=Найди лишнюю\r\nRepeat=2\r\nTime1=60\r\nTime2=120\r\n[Category]\r\n"
           "Category1ItemsCount=3\r\nCategory2ItemsCount=3\r\n";
    for (int category = 1; category <= 2; ++category) {
        ini += QString("[Category%1]\r\n").arg(category);
        for (int item = 1; item <= 3; ++item) {
            const QColor colour = category == 1 ? QColor(220, 40, 40) : QColor(40, 40, 220);
            writeBmp(folder + QString("/pictures/c%1/item%2.bmp").arg(category).arg(item), colour);
            ini += QString("Item%1File=PICTURES\\C%2\\Item%1.Bmp\r\nItem%1Name=Картинка\r\n").arg(item).arg(category);
        }
    }
    writeFile(folder + "/GAME.INI", *platform::encodeCp1251(ini));
    writeFile(folder + "/Game.exe", "MZ");
    return folder;
}

TEST_F(InstalledGame, WindowsFolderPlaysWithItsSkinAndBoardsAndNoMessage)
{
    // Every path spelt in another case than its file, the Game.ini too: the menu shows the folder's skin, game 3's
    // board draws, and no message box opens. The toolkit's geometry option changes nothing.
    play({"-geometry", "400x300+100+100", windowsFolder(elsewhere.path())});
    ASSERT_FALSE(visibleWindows(15000).isEmpty()) << "the game window did not appear";
    const QString geometry = runTool("xdotool", {"getwindowgeometry", visibleWindows(0).first()});
    EXPECT_TRUE(geometry.contains("Position: 25,35")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("Geometry: 1476x1063")) << geometry.toStdString();
    EXPECT_FALSE(windowState(visibleWindows(0).first()).contains("FULLSCREEN"));
    ASSERT_TRUE(waitForColour(kGame3Button, lookColour(2, 0)));
    EXPECT_TRUE(near(screenshot().pixelColor(kWindow + QPoint(100, 100)), QColor(250, 240, 200)));

    click(kGame3Button);
    ASSERT_TRUE(waitForColour(kYesButton, lookColour(7, 0)));
    click(kYesButton);
    // The first tile of the two-by-two board, red or blue.
    const QPoint tile = kWindow + QPoint(332 + 198, 100 + 198);
    QElapsedTimer timer;
    timer.start();
    bool boardShown = false;
    while (!boardShown && timer.elapsed() < 5000) {
        const QColor shown = screenshot().pixelColor(tile);
        boardShown = near(shown, QColor(220, 40, 40)) || near(shown, QColor(40, 40, 220));
        pause(50);
    }
    EXPECT_TRUE(boardShown);
    screenshot().save(QDir::temp().filePath("picture-games-windows-folder.png"));
    EXPECT_EQ(visibleWindows(0).size(), 1) << "a message box opened";
}

TEST_F(InstalledGame, FullScreenKeyMakesAKioskOverTheWholeScreen)
{
    // [Main] FullScreen=1: the window covers the screen from its corner and asks to be kept full-screen, above the
    // panels; the menu is laid out for that size (the button of game 3 sits 1526/1476 times further right).
    play({windowsFolder(elsewhere.path(), "FullScreen=1\r\n")});
    ASSERT_FALSE(visibleWindows(15000).isEmpty()) << "the game window did not appear";
    const QString window = visibleWindows(0).first();
    const QString geometry = runTool("xdotool", {"getwindowgeometry", window});
    EXPECT_TRUE(geometry.contains("Position: 0,0")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("Geometry: 1526x1133")) << geometry.toStdString();
    EXPECT_TRUE(windowState(window).contains("_NET_WM_STATE_FULLSCREEN")) << windowState(window).toStdString();
    EXPECT_TRUE(waitForColour(QPoint((492 + 246) * 1526 / 1476, 5 + (465 + 54) * 1133 / 1063), lookColour(2, 0)));
    screenshot().save(QDir::temp().filePath("picture-games-kiosk.png"));
}

TEST_F(InstalledGame, BuilderOutputIsSoundAndPlaysWithTheInstalledSkin)
{
    // A folder of photos through the installed builder: the checker finds no error and the game shows its menu.
    for (int category = 1; category <= 8; ++category) {
        for (int item = 1; item <= 3; ++item) {
            QImage photo(640, 480, QImage::Format_RGB32);
            photo.fill(QColor::fromHsv(category * 40, 200, 100 + item * 40));
            const QString path =
                elsewhere.filePath(QString("Мои фото/Категория %1/Фото %2.jpg").arg(category).arg(item));
            QDir().mkpath(QFileInfo(path).path());
            ASSERT_TRUE(photo.save(path, "JPEG"));
        }
    }
    const QString out = elsewhere.filePath("Моя игра");
    QProcess builder;
    builder.setWorkingDirectory(elsewhere.path());
    builder.start(command("picture-games-catalogue"), {elsewhere.filePath("Мои фото"), out});
    ASSERT_TRUE(builder.waitForFinished(60000));
    const QString told = QString::fromUtf8(builder.readAllStandardError());
    EXPECT_EQ(builder.exitCode(), 0) << told.toStdString();
    EXPECT_TRUE(told.trimmed().endsWith(QString("picture-games \"%1\"").arg(out))) << told.toStdString();

    QProcess checker;
    checker.start(command("picture-games-check"), {out});
    ASSERT_TRUE(checker.waitForFinished(60000));
    EXPECT_EQ(checker.exitCode(), 0) << checker.readAllStandardOutput().toStdString();

    play({out});
    ASSERT_FALSE(visibleWindows(15000).isEmpty()) << "the game window did not appear";
    // The menu button of game 1 shows the centre of the skin's picture.
    const QImage look(out + "/Pictures/Skin/Game1Button.bmp");
    ASSERT_FALSE(look.isNull());
    const QColor centre = look.pixelColor(look.width() / 2, look.height() / 2);
    EXPECT_TRUE(waitForColour(kWindow + QPoint(492 + 246, 199 + 54), centre));
    screenshot().save(QDir::temp().filePath("picture-games-built-folder.png"));

    // Odd one out on the built photos: the first tile shows a photo, one colour all over.
    click(kGame3Button);
    pause(1500);
    click(kYesButton);
    const QPoint tileCentre = kWindow + QPoint(332 + 198, 100 + 198);
    QElapsedTimer timer;
    timer.start();
    bool photoShown = false;
    while (!photoShown && timer.elapsed() < 5000) {
        const QImage shot = screenshot();
        photoShown = shot.pixelColor(tileCentre).saturation() > 150 &&
            near(shot.pixelColor(tileCentre), shot.pixelColor(tileCentre + QPoint(120, 120)));
        pause(50);
    }
    EXPECT_TRUE(photoShown);
    screenshot().save(QDir::temp().filePath("picture-games-built-folder-board.png"));
    EXPECT_EQ(visibleWindows(0).size(), 1) << "a message box opened";
}

TEST_F(InstalledGame, FolderWithoutGameIniIsRefusedWithAMessage)
{
    // Never the demo instead: a message box says why, and the program ends with a non-zero status once it is closed.
    const QString empty = elsewhere.filePath("Пусто");
    QDir().mkpath(empty);
    play({empty});
    const QStringList windows = visibleWindows(15000);
    ASSERT_EQ(windows.size(), 1) << "no message box";
    pause(300);
    screenshot().save(QDir::temp().filePath("picture-games-no-game-ini.png"));
    runTool("xdotool", {"key", "--window", windows.first(), "Return"});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_NE(game.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(game.readAllStandardError()).contains("holds no Game.ini"));
}

} // namespace
