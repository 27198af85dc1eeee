// A catalogue as a parent makes it by copying a phone's folder: 40 distinct
// 4000x3000 photos of about 3.6 MB, none seen before.
//  - Pre-decoding the whole catalogue for the window's tiles, against the
//    floor: libjpeg alone decoding the same files at 1/8 scale on every core
//    the process may use. Measured in turns, files in the page cache for both.
//  - The straight-through first board: a child clicks a game, then Yes, each
//    with its real 500 ms pressed look, from a window just shown; the time
//    from the end of Yes's look to the board drawn.
#include "games/catalogue_pictures.h"
#include "platform/pictures/picture_memory.h"
#include "rules/screen_layout.h"
#include "support/camera_photos.h"
#include "support/figures.h"
#include "support/libjpeg_floor.h"
#include "support/photo_catalogue.h"
#include "support/shown_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr int kPhotos = 40;
constexpr int kRounds = 7;
constexpr int kStraightThroughRounds = 5;

double millisecondsOf(const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// libjpeg's 1/8 decode of every photo, on `threads` threads taking the next
// photo as each is done.
void decodeAllAtOneEighth(const QStringList& photos, int threads)
{
    std::atomic<int> next {0};
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
        running.emplace_back([&] {
            for (int i = next++; i < photos.size(); i = next++)
                benchmark::DoNotOptimize(bench::decodeAtOneEighth(photos[i]));
        });
    }
    for (std::thread& thread : running)
        thread.join();
}

// The game's pre-decoding of the catalogue from nothing, as the window asks
// for it, to the last picture cached.
void predecodeCatalogue(const QString& iniPath, QSize tile)
{
    platform::PictureService pictures;
    pictures.predecodeCatalogue([iniPath] { return cataloguePicturesByLikelihood(iniPath); }, tile);
    pictures.waitUntilIdle();
    if (pictures.stats().decodedAhead != kPhotos)
        std::fprintf(stderr, "only %ld of %d photos were pre-decoded\n", pictures.stats().decodedAhead, kPhotos);
}

void press(bench::ShownWindow& shown, const char* image)
{
    QTest::mouseClick(&shown.window->image(QString::fromLatin1(image)), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    bench::paintPending();
    QTest::qWait(500); // the pressed look, in real time: the workers go on meanwhile
}

// From the end of Yes's pressed look to the first board drawn.
double straightThroughFirstBoard(const QString& iniPath, int game)
{
    bench::ShownWindow shown(iniPath, true);
    press(shown, QStringLiteral("imGame%1Sel").arg(game).toLatin1().constData());
    shown.clock.advance(500);
    bench::paintPending();
    press(shown, "imYes");
    const double ms = millisecondsOf([&] {
        shown.clock.advance(500);
        bench::paintPending();
    });
    if (shown.window->panel(QStringLiteral("paGame%1").arg(game)).isHidden())
        std::fprintf(stderr, "game %d did not start\n", game);
    shown.pictures.cancel();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    // As the game does.
    platform::pictures::returnFreedPicturesToTheSystem();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QStringList photos = bench::phonePhotos(bench::photoFolder() + QStringLiteral("-phone"), kPhotos);
    const bench::PhotoCatalogue catalogue =
        bench::writePhotoCatalogue(folder.path(), bench::demoFolder(), photos, 8, kPhotos / 8, 1000000);
    qint64 bytes = 0;
    for (const QString& photo : photos)
        bytes += QFileInfo(photo).size();
    const int cores = QThread::idealThreadCount();

    QSize tile;
    {
        bench::ShownWindow shown(catalogue.iniPath);
        const int side = rules::largestTileSide(shown.window->panel(QStringLiteral("paMenu")).size());
        tile = QSize(side, side);
    }

    const int workers = platform::pictures::Executor::defaultWorkerCount();
    std::vector<double> floor, ours;
    decodeAllAtOneEighth(photos, cores); // the files into the page cache
    for (int round = 0; round < kRounds; ++round) {
        floor.push_back(millisecondsOf([&] { decodeAllAtOneEighth(photos, cores); }));
        ours.push_back(millisecondsOf([&] { predecodeCatalogue(catalogue.iniPath, tile); }));
    }

    std::vector<double> firstBoards[4];
    for (int round = 0; round < kStraightThroughRounds; ++round) {
        for (int game = 1; game <= 4; ++game)
            firstBoards[game - 1].push_back(straightThroughFirstBoard(catalogue.iniPath, game));
    }

    std::printf("Raw phone photos: %d distinct 4000x3000, %.1f MB each on average; %d cores allowed, %d workers, "
                "tiles %dx%d; medians of %d in turns\n",
                kPhotos, double(bytes) / kPhotos / 1e6, cores, workers, tile.width(), tile.height(), kRounds);
    const double floorMs = bench::median(floor);
    const double oursMs = bench::median(ours);
    bench::printFigure("pre-decoding the whole catalogue", oursMs, "libjpeg 1/8 of the same files, every core", floorMs,
                       "<= 1.15x floor", oursMs <= 1.15 * floorMs);
    std::vector<double> all;
    for (int game = 1; game <= 4; ++game) {
        const double ms = bench::median(firstBoards[game - 1]);
        all.insert(all.end(), firstBoards[game - 1].begin(), firstBoards[game - 1].end());
        std::printf("  first board straight through, game %d: %.1f ms\n", game, ms);
    }
    const double firstBoard = bench::median(all);
    bench::printFigure("first board straight through (game, Yes, real pressed looks), first start", firstBoard,
                       "libjpeg 1/8 of the same files, every core", floorMs, "<= 100 ms", firstBoard <= 100);
    return 0;
}
