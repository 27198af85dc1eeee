#include "games/game_play_test.h"
#include "games/shown_item.h"

#include <QFile>
#include <QTest>
#include <map>
#include <set>

namespace {

class Game1Test : public GamePlayTest {
protected:
    static constexpr int kOuterTiles[] = {1, 2, 3, 4, 6, 7, 8, 9};

    int shownCategory(int tile) { return shownItem(tileName(1, tile)).first; }
    int sampleCategory() { return shownItem(QStringLiteral("imGame15")).first; }
    int wrongTile()
    {
        for (int tile : kOuterTiles) {
            if (tile != w().Answer)
                return tile;
        }
        return 0;
    }
};

// Every board shows eight different categories, each tile the category its
// entry in Categories says, and every sample has its tile on the board, also
// when the catalogue has more categories than the board.
TEST_F(Game1Test, Game1BoardHasEightDistinctCategoriesAndEverySampleItsTile)
{
    writeSkin(12, 3);
    showWindow();
    for (int seed = 1; seed <= 150; ++seed) {
        w().random().seed(seed);
        w().Game1LoadTiles();
        std::set<int> categories;
        for (int position = 1; position <= 8; ++position) {
            const int tile = kOuterTiles[position - 1];
            EXPECT_EQ(shownCategory(tile), w().Categories[position]) << "seed " << seed;
            categories.insert(shownCategory(tile));
        }
        EXPECT_EQ(categories.size(), 8u) << "seed " << seed;
        EXPECT_GE(*categories.begin(), 1);
        EXPECT_LE(*categories.rbegin(), 12);

        for (int sample = 0; sample < 5; ++sample) {
            w().Answer = w().Game1LoadPix();
            ASSERT_NE(w().Answer, 0) << "seed " << seed;
            EXPECT_NE(w().Answer, 5);
            EXPECT_EQ(shownCategory(static_cast<int>(w().Answer)), sampleCategory()) << "seed " << seed;
        }
    }
    EXPECT_TRUE(errors.messages.empty());
}

// IsNewCategory looks only at the entries before the index.
TEST_F(Game1Test, Game1IsNewCategoryComparesWithEarlierEntriesOnly)
{
    NumberList categories {};
    categories[1] = 4;
    categories[2] = 7;
    categories[3] = 4;
    categories[4] = 9;
    categories[5] = 9;
    struct Case {
        int index;
        bool expected;
    };
    for (const Case& c : {Case {1, true}, Case {2, true}, Case {3, false}, Case {4, true}, Case {5, false}})
        EXPECT_EQ(T_Main::IsNewCategory(categories, c.index), c.expected) << "index " << c.index;
}

// A play: wrong clicks and the centre change nothing, a right click copies the
// sample into its tile and counts a task, the last one shows the result.
TEST_F(Game1Test, Game1PlayThroughWithRightAndWrongClicksReachesTheResult)
{
    writeSkin(8, 4);
    showWindow();
    startPlay(1);
    ASSERT_EQ(visibleScreen(), QStringLiteral("paGame1"));
    ASSERT_EQ(tasksRemaining(1), 3);
    ASSERT_TRUE(secondsRunning());

    for (int task = 3; task >= 1; --task) {
        const auto sample = shownItem(QStringLiteral("imGame15"));
        const double answer = w().Answer;
        const int wrong = wrongTile();
        const auto wrongPicture = shownItem(tileName(1, wrong));

        click(tileName(1, wrong));
        click(QStringLiteral("imGame15"));
        EXPECT_EQ(tasksRemaining(1), task);
        EXPECT_EQ(w().Answer, answer);
        EXPECT_EQ(shownItem(QStringLiteral("imGame15")), sample);
        EXPECT_EQ(shownItem(tileName(1, wrong)), wrongPicture);
        EXPECT_EQ(visibleScreen(), QStringLiteral("paGame1"));

        const int right = static_cast<int>(answer);
        click(tileName(1, right));
        EXPECT_EQ(shownItem(tileName(1, right)), sample);
        EXPECT_EQ(tasksRemaining(1), task - 1);
    }
    EXPECT_EQ(visibleScreen(), QStringLiteral("paInfo"));
    EXPECT_FALSE(secondsRunning());
    EXPECT_TRUE(resultText().startsWith(QStringLiteral("Время: "))) << resultText().toStdString();
    EXPECT_TRUE(errors.messages.empty());
}

// With SampleIsNewPicture=1 no sample shows the very picture of its answer
// tile, neither the tile's first picture nor a sample copied onto it by a
// right answer; with two pictures a category the sample is then the other.
TEST_F(Game1Test, Game1SampleIsNewPictureKeepsTheSampleFromItsTilesPicture)
{
    writeSkin(8, 2);
    ini.set(QStringLiteral("Game1"), QStringLiteral("SampleIsNewPicture"), QStringLiteral("1"));
    ini.set(QStringLiteral("Game1"), QStringLiteral("Repeat"), QStringLiteral("40"));
    writeIni();
    showWindow();
    startPlay(1);
    for (int task = 0; task < 39; ++task) {
        const int answer = static_cast<int>(w().Answer);
        ASSERT_NE(answer, 0);
        const auto sample = shownItem(QStringLiteral("imGame15"));
        const auto onTile = shownItem(tileName(1, answer));
        EXPECT_EQ(sample.first, onTile.first);
        EXPECT_NE(sample.second, onTile.second) << "task " << task;
        click(tileName(1, answer));
    }
    EXPECT_TRUE(errors.messages.empty());
}

// A catalogue that cannot give eight different categories, or a board
// category without pictures, is reported once, naming the game, and the play
// does not start.
TEST_F(Game1Test, Game1TooSmallCatalogueIsReportedInsteadOfDrawingForever)
{
    struct Case {
        const char* what;
        int categories;
        const char* emptyCategory; // Category{C}ItemsCount set to 0, if any
        QString expected;
    };
    const Case cases[] = {
        {"six categories", 6, nullptr,
         QStringLiteral("Match the category needs at least 8 categories; the catalogue has 6")},
        {"no categories", 0, nullptr,
         QStringLiteral("Match the category needs at least 8 categories; the catalogue has 0")},
        {"an empty category", 8, "Category3ItemsCount",
         QStringLiteral("Match the category needs at least 1 picture in category 3; it has 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.messages.clear();
        ini = IniBuilder();
        writeSkin(c.categories, 2);
        if (c.emptyCategory) {
            ini.set(QStringLiteral("Category"), QLatin1String(c.emptyCategory), QStringLiteral("0"));
            writeIni();
        }
        showWindow();
        startPlay(1);
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(errors.messages.front(), c.expected);
        EXPECT_NE(visibleScreen(), QStringLiteral("paGame1"));
        EXPECT_FALSE(secondsRunning());
    }
}

// An outer picture that cannot be loaded shows its item's name on a blank
// picture of the tile's size; nothing is reported and the tile keeps its
// category.
TEST_F(Game1Test, Game1MissingOuterPictureShowsTheNameWithoutAnError)
{
    writeSkin(8, 1);
    ASSERT_TRUE(QFile::remove(dir.filePath(itemFile(3, 1))));
    showWindow();
    w().LayOutTiles(1);
    asEvent([&] { w().Game1LoadTiles(); });

    EXPECT_TRUE(errors.messages.empty());
    int named = 0;
    for (int position = 1; position <= 8; ++position) {
        const auto& tile = img(tileName(1, kOuterTiles[position - 1]));
        ASSERT_TRUE(tile.hasPicture());
        if (w().Categories[position] != 3)
            continue;
        ++named;
        const QImage& pixels = tile.picture().pixels;
        EXPECT_EQ(pixels.size(), tile.size());
        bool hasText = false;
        for (int y = 0; y < pixels.height() && !hasText; ++y) {
            for (int x = 0; x < pixels.width() && !hasText; ++x)
                hasText = qGray(pixels.pixel(x, y)) < 128;
        }
        EXPECT_TRUE(hasText);
    }
    EXPECT_EQ(named, 1);
}

// A tile whose picture fails to load in a later play keeps the picture it had,
// with the name drawn over it.
TEST_F(Game1Test, Game1MissingPictureInALaterPlayDrawsTheNameOverTheOldPicture)
{
    writeSkin(8, 1);
    showWindow();
    w().LayOutTiles(1);
    asEvent([&] { w().Game1LoadTiles(); });
    ini.set(QStringLiteral("Category5"), QStringLiteral("Item1File"), dir.filePath(QStringLiteral("gone.bmp")));
    writeIni();

    std::map<int, QImage> before;
    for (int tile : kOuterTiles)
        before[tile] = img(tileName(1, tile)).picture().pixels;
    w().random().seed(99);
    asEvent([&] { w().Game1LoadTiles(); });

    EXPECT_TRUE(errors.messages.empty());
    for (int position = 1; position <= 8; ++position) {
        const int tile = kOuterTiles[position - 1];
        if (w().Categories[position] != 5)
            continue;
        const QImage& pixels = img(tileName(1, tile)).picture().pixels;
        EXPECT_EQ(pixels.size(), before[tile].size());
        EXPECT_NE(pixels, before[tile]);
    }
}

// A metafile whose helper fails once the board is shown shows its item's name
// too, without a message, as a picture that cannot be loaded at once does.
TEST_F(Game1Test, Game1MetafileFailingAfterTheBoardIsShownShowsTheName)
{
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer cannot follow the clone Qt starts a helper with: the
    // threads Qt starts afterwards to draw the tiles end the whole run.
    GTEST_SKIP() << "ThreadSanitizer cannot follow the start of a helper";
#endif
    writeSkin(8, 1);
    const QString metafile = dir.filePath(QStringLiteral("c3.wmf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PG_CORPUS_DIR "/wmf/good/ant.wmf"), metafile));
    ini.set(QStringLiteral("Category3"), QStringLiteral("Item1File"), metafile);
    writeIni();
    const QString killed = dir.filePath(QStringLiteral("killed-helper"));
    {
        QFile script(killed);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nkill -KILL $$\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray realHelper = qgetenv("PICTURE_GAMES_METAFILE_HELPER");
    qputenv("PICTURE_GAMES_METAFILE_HELPER", QFile::encodeName(killed));
    showWindow();
    w().LayOutTiles(1);
    asEvent([&] { w().Game1LoadTiles(); });
    int position = 1;
    while (position <= 8 && w().Categories[position] != 3)
        ++position;
    ASSERT_LE(position, 8);
    const auto& tile = img(tileName(1, kOuterTiles[position - 1]));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tile.awaitsPicture(); }, 30000));
    qputenv("PICTURE_GAMES_METAFILE_HELPER", realHelper);

    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front().toStdString();
    ASSERT_TRUE(tile.hasPicture());
    EXPECT_EQ(::shownItem(tile).category, 3); // it still answers a sample of its category
    const QImage& pixels = tile.picture().pixels;
    bool hasText = false;
    for (int y = 0; y < pixels.height() && !hasText; ++y) {
        for (int x = 0; x < pixels.width() && !hasText; ++x)
            hasText = qGray(pixels.pixel(x, y)) < 128;
    }
    EXPECT_TRUE(hasText);
}

} // namespace
