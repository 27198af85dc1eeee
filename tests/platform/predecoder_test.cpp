// Pictures decoded on background threads before the game loads them: a load
// gets the same picture, the same failure and the same message as without
// them, and the catalogue is decoded no further than its memory budget.
#include "platform/load_error.h"
#include "platform/picture.h"
#include "platform/pictures/decode_abandon.h"
#include "platform/pictures/predecoder.h"

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

using platform::pictures::predecoder;
using namespace std::chrono_literals;

const QSize kTile(32, 32);

class PredecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::clearPictureCache();
        platform::setPictureCacheLimit(96ll * 1024 * 1024);
    }
    void TearDown() override
    {
        predecoder().cancel();
        predecoder().setBeforeDecodeHook(nullptr);
        predecoder().setFrameWait(16ms);
        predecoder().setBudgetBytes(72ll * 1024 * 1024);
        platform::clearPictureCache();
    }

    // A solid-colour picture file; written to a new file and renamed into
    // place, as an editor saves, so that a rewrite is a new file version.
    QString picture(const QString& name, QColor colour, QSize size = {64, 64}, const char* format = "BMP")
    {
        const QString path = dir.filePath(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString temporary = path + QStringLiteral(".new");
        image.save(temporary, format);
        QFile::remove(path);
        QFile::rename(temporary, path);
        return path;
    }

    void predecodeAll(const QStringList& paths)
    {
        predecoder().predecode([paths] { return paths; }, kTile);
        predecoder().waitUntilIdle();
    }

    static QRgb centreColour(const platform::Picture& picture)
    {
        return picture.pixels.pixel(picture.pixels.width() / 2, picture.pixels.height() / 2);
    }

    QTemporaryDir dir;
};

// Waits, with a generous bound, until a load on the test's thread is waiting
// for the picture in flight; returns whether it came.
bool loadStartsWaiting()
{
    QElapsedTimer clock;
    clock.start();
    while (predecoder().loadsWaiting() == 0) {
        if (clock.elapsed() > 20000)
            return false;
        QThread::msleep(1);
    }
    return true;
}

// A load that meets its picture being decoded in the background takes that
// decode when it comes within the load's wait, and decodes the picture itself
// when it does not; either way it shows the same picture.
TEST_F(PredecoderTest, LoadRacingABackgroundDecodeGetsTheSamePicture)
{
    struct Case {
        const char* what;
        std::chrono::milliseconds frameWait;
        bool releasedWhileTheLoadWaits;
        long decodes;
        long takenInFlight;
    };
    const Case cases[] = {
        {"background decode done within the wait", 20000ms, true, 1, 1},
        {"background decode held past the wait", 1ms, false, 2, 0},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = picture(QStringLiteral("race%1.bmp").arg(round++), QColor(200, 40, 10));
        std::atomic<bool> begun{false};
        std::atomic<bool> release{false};
        std::atomic<bool> sawWaitingLoad{false};
        predecoder().setFrameWait(c.frameWait);
        predecoder().setBeforeDecodeHook([&](const QString&) {
            begun = true;
            if (c.releasedWhileTheLoadWaits) {
                sawWaitingLoad = loadStartsWaiting();
                return;
            }
            while (!release)
                QThread::msleep(1);
        });
        const long decodesBefore = platform::pictureCacheStats().decodes;
        const long takenBefore = predecoder().stats().takenInFlight;

        // A board of two: the first picture is left to its own load, the
        // second is decoded in the background.
        const QString first = picture(QStringLiteral("first%1.bmp").arg(round), Qt::white);
        platform::decodeAhead({first, path}, kTile);
        // The load must find the decode begun, not merely queued.
        while (!begun)
            QThread::msleep(1);
        const platform::Picture loaded = platform::loadPicture(path, kTile);
        release = true;
        predecoder().waitUntilIdle();

        EXPECT_EQ(centreColour(loaded), qRgb(200, 40, 10));
        EXPECT_EQ(loaded.sourcePath, path);
        EXPECT_EQ(platform::pictureCacheStats().decodes - decodesBefore, c.decodes);
        EXPECT_EQ(predecoder().stats().takenInFlight - takenBefore, c.takenInFlight);
        if (c.releasedWhileTheLoadWaits) {
            EXPECT_TRUE(sawWaitingLoad);
        }
        predecoder().setBeforeDecodeHook(nullptr);
    }
}

// A picture replaced on disk after it was decoded in the background is
// decoded anew at its next load.
TEST_F(PredecoderTest, PictureReplacedAfterPredecodingLoadsNew)
{
    const QString path = picture(QStringLiteral("cat.bmp"), Qt::red);
    predecodeAll({path});
    ASSERT_EQ(platform::loadPicture(path, kTile).pixels.pixel(1, 1), QColor(Qt::red).rgb());

    picture(QStringLiteral("cat.bmp"), Qt::blue);
    EXPECT_EQ(platform::loadPicture(path, kTile).pixels.pixel(1, 1), QColor(Qt::blue).rgb());
}

// A file that cannot be decoded fails quietly in the background and still
// fails its load with the message it gives without pre-decoding.
TEST_F(PredecoderTest, PictureFailingInTheBackgroundStillFailsItsLoad)
{
    const QString path = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xFF\xD8\xFF\xE0 not really a JPEG", 22));
    file.close();
    QString withoutPredecoding;
    try {
        platform::loadPicture(path, kTile);
    } catch (const platform::PictureLoadError& error) {
        withoutPredecoding = error.message();
    }
    ASSERT_FALSE(withoutPredecoding.isEmpty());

    const long decodedBefore = predecoder().stats().decoded;
    predecodeAll({path});
    EXPECT_EQ(predecoder().stats().decoded, decodedBefore);
    try {
        platform::loadPicture(path, kTile);
        ADD_FAILURE() << "the broken picture loaded";
    } catch (const platform::PictureLoadError& error) {
        EXPECT_EQ(error.message(), withoutPredecoding);
    }
}

// Pre-decoding stops before the cache would pass the budget, and leaves what
// was cached before it alone.
TEST_F(PredecoderTest, PredecodingStopsAtTheBudget)
{
    const QString loadedByTheGame = picture(QStringLiteral("background.bmp"), Qt::gray);
    platform::loadPicture(loadedByTheGame, {});
    const qint64 pictureBytes = 64 * 64 * 4;
    QStringList catalogue;
    for (int item = 1; item <= 10; ++item)
        catalogue << picture(QStringLiteral("item%1.bmp").arg(item), QColor::fromHsv(item * 30, 255, 255));
    const qint64 budget = 4 * pictureBytes + pictureBytes / 2;
    predecoder().setBudgetBytes(budget);

    predecodeAll(catalogue);

    const platform::PictureCacheStats stats = platform::pictureCacheStats();
    EXPECT_LE(stats.bytes, budget);
    EXPECT_EQ(stats.entries, 4); // the game's picture and three of the catalogue
    EXPECT_TRUE(predecoder().stats().budgetReached);
    const long hits = stats.hits;
    platform::loadPicture(loadedByTheGame, {});
    EXPECT_EQ(platform::pictureCacheStats().hits, hits + 1);
}

// The catalogue's pictures are decoded in the order given, the metafiles
// left to the game's own load, and a listing that changed is followed.
TEST_F(PredecoderTest, PredecodesTheListedPicturesButNoMetafile)
{
    QStringList decoded;
    predecoder().setBeforeDecodeHook([&](const QString& resolved) { decoded << QFileInfo(resolved).fileName(); });
    const QString first = picture(QStringLiteral("a.bmp"), Qt::red);
    const QString metafile = dir.filePath(QStringLiteral("b.wmf"));
    QFile(metafile).open(QIODevice::WriteOnly);
    QFile(metafile).resize(64);
    const QString last = picture(QStringLiteral("c.jpg"), Qt::green, {64, 64}, "JPEG");
    predecodeAll({first, metafile, last, dir.filePath(QStringLiteral("missing.bmp"))});
    EXPECT_EQ(decoded, (QStringList{"a.bmp", "c.jpg"}));

    const QString added = picture(QStringLiteral("d.bmp"), Qt::blue);
    predecodeAll({first, metafile, last, added});
    EXPECT_EQ(decoded, (QStringList{"a.bmp", "c.jpg", "d.bmp"}));
}

// A load's own JPEG decode stops part way once the background decode of the
// same picture has succeeded, and only then.
TEST_F(PredecoderTest, JpegDecodeStopsOnceNoLongerNeeded)
{
    const QString path = picture(QStringLiteral("photo.jpg"), Qt::darkCyan, {640, 480}, "JPEG");
    const auto file = platform::pictures::locatePictureFile(path);
    for (const bool doneElsewhere : {false, true}) {
        SCOPED_TRACE(doneElsewhere ? "done elsewhere" : "still needed");
        int asked = 0;
        const platform::pictures::AbandonDecodeWhen abandon([&] {
            ++asked;
            return doneElsewhere;
        });
        bool stopped = false;
        try {
            EXPECT_FALSE(platform::pictures::decodePictureFile(file, kTile).isNull());
        } catch (const platform::pictures::DecodeAbandoned&) {
            stopped = true;
        }
        EXPECT_EQ(stopped, doneElsewhere);
        EXPECT_GT(asked, 0);
    }
}

} // namespace

// The first frame's pictures are decoded in order while the window toolkit
// starts, as far as that needs nothing of the toolkit: the loads then find
// them, and a picture left alone (a palette bitmap, a missing file) loads or
// fails at its load as ever.
TEST_F(PredecoderTest, FirstFramePicturesDecodeBeforeTheWindow)
{
    QStringList tried;
    predecoder().setBeforeDecodeHook([&](const QString& resolved) { tried << QFileInfo(resolved).fileName(); });
    const QString background = picture(QStringLiteral("background.jpg"), Qt::darkGreen, {320, 200}, "JPEG");
    const QString look = picture(QStringLiteral("look.bmp"), Qt::yellow);
    const QString palette = dir.filePath(QStringLiteral("palette.bmp"));
    QImage indexed(16, 16, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(200, 0, 0)});
    indexed.fill(0);
    ASSERT_TRUE(indexed.save(palette, "BMP"));
    const QString missing = dir.filePath(QStringLiteral("missing.jpg"));

    platform::decodeBeforeWindow({background, missing, look, palette}, {320, 200});
    predecoder().waitUntilIdle();
    EXPECT_EQ(tried, (QStringList{"background.jpg", "look.bmp", "palette.bmp"}));

    const platform::PictureCacheStats before = platform::pictureCacheStats();
    EXPECT_NEAR(qGreen(centreColour(platform::loadPicture(background, {320, 200}))), 128, 2);
    EXPECT_EQ(centreColour(platform::loadPicture(look, kTile)), QColor(Qt::yellow).rgb());
    EXPECT_EQ(platform::pictureCacheStats().hits, before.hits + 2);
    EXPECT_EQ(centreColour(platform::loadPicture(palette, kTile)), qRgb(200, 0, 0));
    EXPECT_THROW(platform::loadPicture(missing, kTile), platform::PictureLoadError);
}
