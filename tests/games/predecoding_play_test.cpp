// Plays with the catalogue decoded in the background, as the program plays:
// the boards, their draws and their messages are those of a play without it,
// and a catalogue edited while the program runs is followed.

#include "games/game_play_test.h"
#include "platform/pictures/picture_service.h"

#include <QCoreApplication>
#include <QFile>

namespace {

class PredecodingPlayTest : public GamePlayTest {
protected:
    // Shows the window and lets its first frame be painted, which is when
    // pre-decoding begins, and waits for it to end.
    void showAndPredecode()
    {
        showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        pictures.waitUntilIdle();
    }

    // Three new boards of every game from a fixed seed: the tiles' pictures,
    // the answers and the replacement picture, and the next draw after them.
    QStringList playSeeded()
    {
        w().random().seed(4242);
        QStringList log;
        for (int game = 1; game <= 4; ++game) {
            const int tiles = game <= 2 ? 9 : 4;
            for (int board = 0; board < 3; ++board) {
                startPlay(game);
                QString line = QStringLiteral("game %1 answer %2 spare %3-%4:")
                                   .arg(game)
                                   .arg(w().Answer)
                                   .arg(w().SpareCategory)
                                   .arg(w().SpareItem);
                for (int tile = 1; tile <= tiles; ++tile) {
                    const auto [category, item] = shownItem(tileName(game, tile));
                    line += QStringLiteral(" %1-%2").arg(category).arg(item);
                }
                log << line;
            }
        }
        log << QStringLiteral("next draw %1").arg(w().random().below(1 << 30));
        for (const QString& message : errors.messages)
            log << message;
        return log;
    }
};

// Background decoding draws no random number and shows no message: a seeded
// play shows the same boards and the same failures with it and without it.
TEST_F(PredecodingPlayTest, SeededPlayIsTheSameWithPredecodingOnAndOff)
{
    writeSkin(8, 4);
    // A broken catalogue picture: the background fails on it quietly, and a
    // board that draws it reports it as before.
    QFile broken(dir.filePath(itemFile(2, 3)));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("BM broken");
    broken.close();

    showWindow();
    const QStringList without = playSeeded();

    window.reset();
    errors.messages.clear();
    pictures.clearCache();
    predecodeCatalogue = true;
    showAndPredecode();
    EXPECT_TRUE(errors.messages.empty());
    const long hits = pictures.cacheStats().hits;
    for (int category = 1; category <= 8; ++category) {
        for (int item = 1; item <= 4; ++item) {
            if (category != 2 || item != 3)
                pictures.load(dir.filePath(itemFile(category, item)), w().largestTileSize());
        }
    }
    EXPECT_EQ(pictures.cacheStats().hits - hits, 31) << "every catalogue picture but the broken one";
    const QStringList with = playSeeded();

    EXPECT_EQ(with, without);
}

// A picture added to the catalogue while the program runs is decoded in the
// background once the player changes screens.
TEST_F(PredecodingPlayTest, FollowsACatalogueEditedWhileRunning)
{
    writeSkin(8, 4);
    predecodeCatalogue = true;
    showAndPredecode();

    const QString added = makePicture(QStringLiteral("added.bmp"), Qt::magenta);
    ini.set(QStringLiteral("Category"), QStringLiteral("Category5ItemsCount"), QStringLiteral("5"));
    ini.set(QStringLiteral("Category5"), QStringLiteral("Item5File"), added);
    writeIni();
    click(QStringLiteral("imGame1Sel"));
    advance(500); // the information screen
    pictures.waitUntilIdle();

    const long hits = pictures.cacheStats().hits;
    pictures.load(added, w().largestTileSize());
    EXPECT_EQ(pictures.cacheStats().hits, hits + 1);
}

} // namespace
