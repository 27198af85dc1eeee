// Parents edit Game.ini and the picture folder while the program runs. The
// next read must take the change, a picture that is gone must be named on
// its tile, and nothing may crash, whether the window is painting or playing.

#include "games/shown_item.h"
#include "games/game_play_test.h"

#include <QCoreApplication>
#include <QFile>

namespace {

class LiveIniEditTest : public GamePlayTest {
protected:
    // As the program runs: the catalogue is decoded in the background, from
    // the Game.ini and the files of the moment.
    LiveIniEditTest() { predecodeCatalogue = true; }

    void paint() { QCoreApplication::processEvents(); }
};

// A button look pointed at another file, and a look file rewritten in place:
// the next hover shows each change.
TEST_F(LiveIniEditTest, ButtonLookEditedWhileRunningShowsAtTheNextHover)
{
    writeSkin();
    showWindow();
    hover(QStringLiteral("imGame1Sel"));
    paint();
    ASSERT_EQ(shown(QStringLiteral("imGame1Sel")), QStringLiteral("Game1ButtonOver.bmp"));

    ini.set(QStringLiteral("Main"), QStringLiteral("Game1ButtonOver"),
            makePicture(QStringLiteral("NewOver.bmp"), Qt::red));
    writeIni();
    hover(QStringLiteral("imMenu"));
    hover(QStringLiteral("imGame1Sel"));
    paint();
    EXPECT_EQ(shown(QStringLiteral("imGame1Sel")), QStringLiteral("NewOver.bmp"));
    EXPECT_EQ(img(QStringLiteral("imGame1Sel")).picture().pixels.pixelColor(0, 0), QColor(Qt::red));

    // The same file name with new pixels of another size, so its stamp differs.
    QImage blue(30, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(dir.filePath(QStringLiteral("NewOver.bmp")), "BMP"));
    hover(QStringLiteral("imMenu"));
    hover(QStringLiteral("imGame1Sel"));
    paint();
    EXPECT_EQ(img(QStringLiteral("imGame1Sel")).picture().pixels.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(errors.messages.empty());
}

// A category added to the catalogue during a play is drawn on later boards.
TEST_F(LiveIniEditTest, CatalogueGrownWhileRunningIsDrawnOnLaterBoards)
{
    writeSkin(2, 3);
    showWindow();
    startPlay(3);
    ini.set(QStringLiteral("Main"), QStringLiteral("CategoryCount"), QStringLiteral("3"));
    ini.set(QStringLiteral("Category"), QStringLiteral("Category3ItemsCount"), QStringLiteral("3"));
    for (int item = 1; item <= 3; ++item)
        ini.set(QStringLiteral("Category3"), QStringLiteral("Item%1File").arg(item),
                makePicture(itemFile(3, item), QColor(10, 20, 30 * item)));
    writeIni();

    bool newCategoryShown = false;
    for (int board = 0; board < 100 && !newCategoryShown; ++board) {
        asEvent([&] { w().Answer = w().Game3LoadPix(); });
        paint();
        for (int tile = 1; tile <= 4; ++tile)
            newCategoryShown = newCategoryShown || shownItem(tileName(3, tile)).first == 3;
    }
    EXPECT_TRUE(newCategoryShown);
    EXPECT_TRUE(errors.messages.empty());
}

// A catalogue picture deleted while the program runs: no message stops the
// child's play; boards that draw it show its name on the tile instead and
// still answer as before, the log names the file, and play goes on.
TEST_F(LiveIniEditTest, PictureDeletedWhileRunningIsNamedOnItsTileAndPlayGoesOn)
{
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (qstrcmp(context.category, "picture-games.pictures") == 0)
                logged << message;
        });
    writeSkin(2, 3);
    showWindow();
    startPlay(3);
    paint();
    ASSERT_TRUE(QFile::remove(dir.filePath(itemFile(1, 1))));
    ASSERT_TRUE(QFile::remove(dir.filePath(itemFile(2, 1))));

    int named = 0; // tiles that showed a deleted picture's name
    int solved = 0;
    for (int board = 0; board < 40; ++board) {
        const int remaining = tasksRemaining(3);
        click(tileName(3, static_cast<int>(w().Answer)));
        solved += remaining - tasksRemaining(3);
        for (int tile = 1; tile <= 4; ++tile) {
            // The item the tile stands for, as the game keeps it.
            const CatalogueItem item = ::shownItem(img(tileName(3, tile)));
            if (item.item == 1 && shown(tileName(3, tile)).isEmpty())
                ++named;
        }
        // Tiles change size when the window does; the deleted files must not
        // be needed for that either.
        if (board == 20)
            w().LayOutTiles(3);
        paint();
        if (tasksRemaining(3) == 0 || w().panel(QStringLiteral("paGame3")).isHidden()) {
            startPlay(3);
            paint();
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front().toStdString();
    EXPECT_EQ(solved, 40) << "every right click solved its board: none was left standing to be counted twice";
    EXPECT_GT(named, 0);
    ASSERT_FALSE(logged.isEmpty());
    for (const QString& message : logged)
        EXPECT_TRUE(message.contains(itemFile(1, 1)) || message.contains(itemFile(2, 1))) << message.toStdString();
    EXPECT_EQ(visibleScreen().count(QLatin1Char(',')), 0);
}

} // namespace
