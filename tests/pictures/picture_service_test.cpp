// Pictures decoded on the workers before the game loads them: a load gets the
// same picture, the same failure and the same message as without them, never
// decodes a picture twice at once, and the catalogue is decoded no further
// than its memory budget.
#include "platform/load_error.h"
#include "platform/pictures/picture_service.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/resource.h>
#include <unistd.h>
#include <thread>

namespace {

using platform::PictureService;
using platform::PictureServiceOptions;

const QSize kTile(32, 32);

class PictureServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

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

    static void predecodeAll(PictureService& pictures, const QStringList& paths)
    {
        pictures.predecodeCatalogue([paths] { return paths; }, kTile);
        pictures.waitUntilIdle();
    }

    static QRgb centreColour(const platform::Picture& picture)
    {
        return picture.pixels.pixel(picture.pixels.width() / 2, picture.pixels.height() / 2);
    }

    // The files the workers began to decode, in order.
    struct Decoded {
        std::mutex mutex;
        QStringList names;
        PictureServiceOptions options()
        {
            PictureServiceOptions options;
            options.beforeBackgroundDecode = [this](const QString& resolved) {
                std::lock_guard lock(mutex);
                names << QFileInfo(resolved).fileName();
            };
            return options;
        }
    };

    QTemporaryDir dir;
};

// A load that meets its picture under way on a worker waits for that decode
// instead of decoding the file again, and one that meets it still queued
// decodes it itself; either way the picture is decoded once.
TEST_F(PictureServiceTest, LoadMeetingItsPictureUnderWayDecodesItOnce)
{
    for (const bool begunOnTheWorker : {true, false}) {
        SCOPED_TRACE(begunOnTheWorker ? "begun on the worker" : "still queued");
        std::atomic<bool> begun {false};
        std::atomic<bool> release {false};
        PictureServiceOptions options;
        options.workers = 1;
        options.beforeBackgroundDecode = [&](const QString&) {
            begun = true;
            while (!release)
                QThread::msleep(1);
        };
        PictureService pictures(options);
        const QString held = picture(QStringLiteral("held.bmp"), Qt::black);
        const QString path = picture(QStringLiteral("race.bmp"), QColor(200, 40, 10));
        // A board of three: the first is its load's own; the worker takes the
        // last first, and stays on it until released.
        const QString first = picture(QStringLiteral("first.bmp"), Qt::white);
        pictures.decodeAhead(begunOnTheWorker ? QStringList {first, held, path} : QStringList {first, path, held},
                             kTile);
        while (!begun)
            QThread::msleep(1);

        platform::Picture loaded;
        std::thread load([&] { loaded = pictures.load(path, kTile); });
        if (begunOnTheWorker) {
            // Released once the load has missed the cache: it then finds the
            // decode under way, which ends only after the release.
            while (pictures.cacheStats().misses == 0)
                QThread::msleep(1);
            release = true;
            load.join();
        } else {
            load.join();
            release = true;
        }
        pictures.waitUntilIdle();

        EXPECT_EQ(centreColour(loaded), qRgb(200, 40, 10));
        EXPECT_EQ(loaded.sourcePath, path);
        EXPECT_EQ(pictures.stats().decodes, 2) << "the raced picture and the held one, each once";
        EXPECT_EQ(pictures.stats().takenFromWork, 1);
    }
}

// A cold board: the pictures after the first are queued for the workers, the
// last first, and the loads going from the first show each its own picture,
// every picture decoded once, by a worker or by its load.
TEST_F(PictureServiceTest, ColdBoardDecodesEveryPictureOnce)
{
    Decoded decoded;
    PictureServiceOptions options = decoded.options();
    options.workers = 1;
    PictureService pictures(options);
    QStringList board;
    for (int tile = 1; tile <= 4; ++tile)
        board << picture(QStringLiteral("tile%1.jpg").arg(tile), QColor::fromHsv(tile * 60, 255, 255), {320, 240},
                         "JPEG");
    pictures.decodeAhead(board, kTile);
    for (int tile = 1; tile <= 4; ++tile) {
        const platform::Picture loaded = pictures.load(board[tile - 1], kTile);
        EXPECT_EQ(loaded.sourcePath, board[tile - 1]);
        EXPECT_NEAR(QColor(centreColour(loaded)).hsvHue(), tile * 60 % 360, 3);
    }
    pictures.waitUntilIdle();
    EXPECT_EQ(pictures.stats().decodes, 4);
    // The loads may have come to every picture before the worker did.
    if (!decoded.names.isEmpty()) {
        EXPECT_EQ(decoded.names.front(), QStringLiteral("tile4.jpg"));
    }
    EXPECT_FALSE(decoded.names.contains(QStringLiteral("tile1.jpg"))) << "the first is its load's own";
}

// A picture replaced on disk after it was decoded in the background is
// decoded anew at its next load.
TEST_F(PictureServiceTest, PictureReplacedAfterPredecodingLoadsNew)
{
    PictureService pictures;
    const QString path = picture(QStringLiteral("cat.bmp"), Qt::red);
    predecodeAll(pictures, {path});
    ASSERT_EQ(pictures.load(path, kTile).pixels.pixel(1, 1), QColor(Qt::red).rgb());

    picture(QStringLiteral("cat.bmp"), Qt::blue);
    EXPECT_EQ(pictures.load(path, kTile).pixels.pixel(1, 1), QColor(Qt::blue).rgb());
}

// A file that cannot be decoded fails quietly in the background and still
// fails its load with the message it gives without pre-decoding.
TEST_F(PictureServiceTest, PictureFailingInTheBackgroundStillFailsItsLoad)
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

    PictureService pictures;
    predecodeAll(pictures, {path});
    pictures.decodeAhead({picture(QStringLiteral("first.bmp"), Qt::white), path}, kTile);
    pictures.waitUntilIdle();
    EXPECT_EQ(pictures.stats().decodedAhead, 0);
    try {
        pictures.load(path, kTile);
        ADD_FAILURE() << "the broken picture loaded";
    } catch (const platform::PictureLoadError& error) {
        EXPECT_EQ(error.message(), withoutPredecoding);
    }
}

// Pre-decoding stops before the cache would pass the budget, and leaves what
// was cached before it alone.
TEST_F(PictureServiceTest, PredecodingStopsAtTheBudget)
{
    PictureService pictures;
    const QString loadedByTheGame = picture(QStringLiteral("background.bmp"), Qt::gray);
    pictures.load(loadedByTheGame, {});
    const qint64 pictureBytes = 64 * 64 * 4;
    QStringList catalogue;
    for (int item = 1; item <= 10; ++item)
        catalogue << picture(QStringLiteral("item%1.bmp").arg(item), QColor::fromHsv(item * 30, 255, 255));
    const qint64 budget = 4 * pictureBytes + pictureBytes / 2;
    pictures.setPredecodeBudget(budget);

    predecodeAll(pictures, catalogue);

    const platform::PictureCacheStats stats = pictures.cacheStats();
    EXPECT_LE(stats.bytes, budget);
    EXPECT_EQ(stats.entries, 4); // the game's picture and three of the catalogue
    EXPECT_TRUE(pictures.stats().budgetReached);
    const long hits = stats.hits;
    pictures.load(loadedByTheGame, {});
    EXPECT_EQ(pictures.cacheStats().hits, hits + 1);
}

// The catalogue's pictures are decoded in the order given, metafiles
// included, missing files skipped, and a listing that changed is followed.
TEST_F(PictureServiceTest, PredecodesTheListedPicturesInOrder)
{
    Decoded decoded;
    // One worker, so that the order the decodes begin in is the order they
    // were taken in.
    PictureServiceOptions options = decoded.options();
    options.workers = 1;
    options.idleTimeWorkers = 0;
    PictureService pictures(options);
    const QString first = picture(QStringLiteral("a.bmp"), Qt::red);
    const QString metafile = dir.filePath(QStringLiteral("b.wmf"));
    QFile(metafile).open(QIODevice::WriteOnly);
    QFile(metafile).resize(64);
    const QString last = picture(QStringLiteral("c.jpg"), Qt::green, {64, 64}, "JPEG");
    predecodeAll(pictures, {first, metafile, last, dir.filePath(QStringLiteral("missing.bmp"))});
    EXPECT_EQ(decoded.names, (QStringList {"a.bmp", "b.wmf", "c.jpg"}));

    const QString added = picture(QStringLiteral("d.bmp"), Qt::blue);
    predecodeAll(pictures, {first, metafile, last, added});
    EXPECT_EQ(decoded.names, (QStringList {"a.bmp", "b.wmf", "c.jpg", "b.wmf", "d.bmp"}))
        << "only the metafile that failed is tried again";
}

// The catalogue is decoded on every worker and every thread of idle time at
// once, never on more: each is held in its decode until all of them are,
// which only happens when they all take part.
TEST_F(PictureServiceTest, PredecodesOnEveryWorkerAtOnce)
{
    constexpr int kWorkers = 2;
    constexpr int kIdleTimeWorkers = 1;
    constexpr int kThreads = kWorkers + kIdleTimeWorkers;
    std::mutex mutex;
    std::condition_variable changed;
    int inFlight = 0;
    int mostAtOnce = 0;
    PictureServiceOptions options;
    options.workers = kWorkers;
    options.beforeBackgroundDecode = [&](const QString&) {
        std::unique_lock lock(mutex);
        mostAtOnce = std::max(mostAtOnce, ++inFlight);
        changed.notify_all();
        // Bounded, so that a service decoding fewer at once fails rather
        // than hangs.
        changed.wait_for(lock, std::chrono::seconds(5), [&] { return mostAtOnce >= kThreads; });
        --inFlight;
    };
    options.idleTimeWorkers = kIdleTimeWorkers;
    PictureService pictures(options);
    QStringList catalogue;
    for (int item = 1; item <= 3 * kThreads; ++item)
        catalogue << picture(QStringLiteral("item%1.bmp").arg(item), QColor::fromHsv(item * 30, 255, 255));

    predecodeAll(pictures, catalogue);

    EXPECT_EQ(mostAtOnce, kThreads);
    EXPECT_EQ(pictures.stats().decodedAhead, catalogue.size());
}

// A board asked for while the catalogue is being decoded goes before the rest
// of the catalogue: the next decode a worker begins is the board's.
TEST_F(PictureServiceTest, BoardGoesBeforeTheRestOfTheCatalogue)
{
    Decoded decoded;
    std::atomic<bool> release {false};
    PictureServiceOptions options = decoded.options();
    options.workers = 2;
    options.idleTimeWorkers = 0;
    const auto record = options.beforeBackgroundDecode;
    options.beforeBackgroundDecode = [&](const QString& resolved) {
        record(resolved);
        while (!release)
            QThread::msleep(1);
    };
    PictureService pictures(options);
    QStringList catalogue;
    for (int item = 1; item <= 8; ++item)
        catalogue << picture(QStringLiteral("item%1.bmp").arg(item), Qt::darkGreen);
    pictures.predecodeCatalogue([catalogue] { return catalogue; }, kTile);
    const auto begun = [&] {
        std::lock_guard lock(decoded.mutex);
        return decoded.names.size();
    };
    // Bounded, so that a service decoding fewer at once fails rather than
    // hangs.
    for (int waited = 0; begun() < 2 && waited < 5000; ++waited)
        QThread::msleep(1);
    if (begun() < 2) {
        release = true;
        FAIL() << "the catalogue was decoded on one worker only";
    }
    pictures.decodeAhead(
        {picture(QStringLiteral("first.bmp"), Qt::white), picture(QStringLiteral("board.bmp"), Qt::black)}, kTile);
    release = true;
    pictures.waitUntilIdle();
    ASSERT_GE(decoded.names.size(), 3);
    EXPECT_EQ(decoded.names[2], QStringLiteral("board.bmp"));
}

// A picture being decoded in idle time, which may wait long for a free
// core, is never waited for: its load decodes it itself.
TEST_F(PictureServiceTest, LoadNeverWaitsForADecodeInIdleTime)
{
    std::mutex mutex;
    std::condition_variable changed;
    QString heldInIdleTime;
    bool release = false;
    PictureServiceOptions options;
    options.workers = 1;
    options.idleTimeWorkers = 1;
    options.beforeBackgroundDecode = [&](const QString& resolved) {
        if (getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())) != platform::pictures::Executor::kIdleTimeNice)
            return;
        std::unique_lock lock(mutex);
        heldInIdleTime = resolved;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
    };
    PictureService pictures(options);
    QStringList catalogue;
    for (int item = 1; item <= 6; ++item)
        catalogue << picture(QStringLiteral("item%1.bmp").arg(item), QColor::fromHsv(item * 40, 255, 255));
    pictures.predecodeCatalogue([catalogue] { return catalogue; }, kTile);
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return !heldInIdleTime.isEmpty(); }));
    const QString held = heldInIdleTime;
    lock.unlock();

    std::atomic<bool> loaded {false};
    std::thread load([&] {
        pictures.load(held, kTile);
        loaded = true;
    });
    for (int waited = 0; !loaded && waited < 5000; ++waited)
        QThread::msleep(1);
    const bool loadedWhileHeld = loaded;
    {
        std::lock_guard released(mutex);
        release = true;
    }
    changed.notify_all();
    load.join();
    pictures.waitUntilIdle();
    EXPECT_TRUE(loadedWhileHeld);
}

// A service going away with work queued drops that work and ends: of the
// board queued behind the decodes held on the workers, none begins.
TEST_F(PictureServiceTest, EndsWithWorkQueued)
{
    QStringList catalogue;
    for (int item = 1; item <= 20; ++item)
        catalogue << picture(QStringLiteral("item%1.jpg").arg(item), Qt::darkCyan, {640, 480}, "JPEG");
    // The board's load decodes its first picture itself; the rest wait on
    // the workers.
    const int boardQueued = int(catalogue.size()) - 1;
    std::atomic<int> begun {0};
    std::atomic<bool> release {false};
    PictureServiceOptions options;
    // One worker and one idle-time thread hold at most two decodes, however
    // many cores the machine has.
    options.workers = 1;
    options.idleTimeWorkers = 1;
    options.beforeBackgroundDecode = [&](const QString&) {
        ++begun;
        while (!release)
            QThread::msleep(1);
    };
    {
        PictureService pictures(options);
        pictures.predecodeCatalogue([catalogue] { return catalogue; }, kTile);
        pictures.decodeAhead(catalogue, kTile);
        while (begun == 0)
            QThread::msleep(1);
        release = true;
    }
    EXPECT_LT(begun, boardQueued);
}

} // namespace
