// A start of the game on a catalogue of 40 camera photos, first with nothing
// kept (as before the disk copies), then a first start that writes its small
// copies into the cache, then a second start that reads them: the first
// board from nothing (nine tiles, loaded as a board loads them while the
// workers decode ahead) and the pre-decoding of the whole catalogue. Each is
// the median of several runs in turns, on a fresh picture service; a first
// start begins with an empty cache folder.
//
//   disk_copies_bench [FOLDER] [RUNS]
//
// FOLDER holds the generated photos (kept between runs) and the cache.
#include "support/camera_photos.h"
#include "support/figures.h"
#include "platform/pictures/picture_service.h"
#include "rules/screen_layout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kPhotos = 40;
constexpr int kBoardTiles = 9;

enum class Start { WithoutCopies, First, Second };

struct Times {
    double firstBoardMs = 0;
    double predecodeMs = 0;
};

platform::PictureServiceOptions optionsFor(Start start, const QString& cacheFolder)
{
    platform::PictureServiceOptions options;
    if (start != Start::WithoutCopies)
        options.scaledCopiesFolder = cacheFolder;
    return options;
}

// A new service, as a new start of the game has: nothing in memory.
double firstBoard(Start start, const QString& cacheFolder, const QStringList& board, QSize tile)
{
    platform::PictureService pictures(optionsFor(start, cacheFolder));
    QElapsedTimer timer;
    timer.start();
    pictures.decodeAhead(board, tile);
    int width = 0;
    for (const QString& path : board)
        width += pictures.load(path, tile).pixels.width();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (width == 0)
        std::printf("nothing decoded\n");
    // Copies still being written belong to this start, not the next.
    pictures.waitUntilIdle();
    return ms;
}

double predecodeAll(Start start, const QString& cacheFolder, const QStringList& photos, QSize tile)
{
    platform::PictureService pictures(optionsFor(start, cacheFolder));
    // The whole catalogue, not as much as the memory budget allows: the
    // figure is the time to decode all of it.
    pictures.setCacheLimit(2ll * 1024 * 1024 * 1024);
    pictures.setPredecodeBudget(2ll * 1024 * 1024 * 1024);
    QElapsedTimer timer;
    timer.start();
    pictures.predecodeCatalogue([photos] { return photos; }, tile);
    pictures.waitUntilIdle();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (pictures.cacheStats().entries != photos.size())
        std::printf("only %d of %lld decoded\n", pictures.cacheStats().entries, qlonglong(photos.size()));
    return ms;
}

void emptyFolder(const QString& folder)
{
    QDir(folder).removeRecursively();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath() + "/picture-games-disk-copies";
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    const QString cacheFolder = root + "/cache/picture-games";
    const QStringList photos = bench::cameraPhotos(root + "/photos", kPhotos);
    const QStringList board = photos.mid(0, kBoardTiles);
    const int side = rules::largestTileSide(QSize(1920, 1080));
    const QSize tile(side, side);
    std::printf("%d camera photos %dx%d, tiles %dx%d, %d runs in turns\n", kPhotos, bench::kCameraPhotoSize.width(),
                bench::kCameraPhotoSize.height(), side, side, runs);

    std::map<Start, std::vector<double>> boardMs, predecodeMs;
    for (int run = 0; run < runs; ++run) {
        boardMs[Start::WithoutCopies].push_back(firstBoard(Start::WithoutCopies, cacheFolder, board, tile));
        emptyFolder(cacheFolder);
        boardMs[Start::First].push_back(firstBoard(Start::First, cacheFolder, board, tile));
        boardMs[Start::Second].push_back(firstBoard(Start::Second, cacheFolder, board, tile));

        predecodeMs[Start::WithoutCopies].push_back(predecodeAll(Start::WithoutCopies, cacheFolder, photos, tile));
        emptyFolder(cacheFolder);
        predecodeMs[Start::First].push_back(predecodeAll(Start::First, cacheFolder, photos, tile));
        predecodeMs[Start::Second].push_back(predecodeAll(Start::Second, cacheFolder, photos, tile));
    }

    const auto med = [](std::map<Start, std::vector<double>>& table, Start start) {
        return bench::median(table[start]);
    };
    std::printf("Medians\n");
    const double boardNone = med(boardMs, Start::WithoutCopies);
    const double boardFirst = med(boardMs, Start::First);
    const double boardSecond = med(boardMs, Start::Second);
    bench::printFigure("first board, first start (writes copies)", boardFirst, "without copies", boardNone, "<= 1.1x",
                       boardFirst <= boardNone * 1.1);
    bench::printFigure("first board, second start (reads copies)", boardSecond, "first start", boardFirst, "< 16 ms",
                       boardSecond < 16);
    const double allNone = med(predecodeMs, Start::WithoutCopies);
    const double allFirst = med(predecodeMs, Start::First);
    const double allSecond = med(predecodeMs, Start::Second);
    bench::printFigure("pre-decode 40 photos, first start", allFirst, "without copies", allNone, "<= 1.1x",
                       allFirst <= allNone * 1.1);
    bench::printFigure("pre-decode 40 photos, second start", allSecond, "first start", allFirst, "<= 0.33x",
                       allSecond <= allFirst / 3);
    emptyFolder(root + "/cache");
    return 0;
}
