// Start-up as the player sees it: from starting a program to its first frame
// on the X screen, watched from outside by reading a few screen pixels every
// millisecond. Runs the bare window, the bare window with the game's
// background photo, and the game alternately, several times each, and prints
// the medians and their ratios.
//   startup_probe <bare-window program> <game program> [runs]
#include "support/figures.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <vector>

namespace {

// Points inside the window away from its buttons' edges, where both programs
// paint something other than the empty screen.
const QPoint kWatched[] = {{300, 300}, {960, 200}, {1600, 900}};

std::vector<QRgb> watchedPixels(QScreen* screen)
{
    std::vector<QRgb> pixels;
    for (const QPoint& point : kWatched)
        pixels.push_back(screen->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixel(0, 0));
    return pixels;
}

// Milliseconds from start to the first frame; negative on a timeout.
double timeToFirstFrame(QScreen* screen, const QString& program, const QStringList& arguments,
                        const QString& savedFrame)
{
    const std::vector<QRgb> empty = watchedPixels(screen);
    QProcess process;
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    double elapsed = -1;
    while (clock.elapsed() < 20000) {
        const std::vector<QRgb> now = watchedPixels(screen);
        bool allChanged = true;
        for (std::size_t i = 0; i < now.size(); ++i)
            allChanged = allChanged && now[i] != empty[i];
        if (allChanged) {
            elapsed = clock.nsecsElapsed() / 1e6;
            break;
        }
        QThread::usleep(1000);
    }
    if (!savedFrame.isEmpty())
        screen->grabWindow(0).save(savedFrame);
    process.kill();
    process.waitForFinished(5000);
    QThread::msleep(300); // let the server clear the screen
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe <bare-window program> <game program> [runs]\n");
        return 1;
    }
    const QString bare = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString game = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    // The game's own background, which the bare photo window decodes and paints.
    const QStringList photo {QStringLiteral("--photo"),
                             QFileInfo(game).absolutePath() + QStringLiteral("/Pictures/Background.jpg")};
    QScreen* screen = QGuiApplication::primaryScreen();
    std::vector<double> bareTimes, photoTimes, gameTimes;
    for (int run = 0; run < runs; ++run) {
        bareTimes.push_back(timeToFirstFrame(screen, bare, {}, QString()));
        photoTimes.push_back(timeToFirstFrame(screen, bare, photo, QString()));
        gameTimes.push_back(timeToFirstFrame(screen, game, {},
                                             run == 0 ? QStringLiteral("/tmp/pg-startup-first-frame.png") : QString()));
        std::printf("  run %d: bare window %.1f ms, bare window with the photo %.1f ms, game %.1f ms\n", run + 1,
                    bareTimes.back(), photoTimes.back(), gameTimes.back());
    }
    const double bareMedian = bench::median(bareTimes);
    const double photoMedian = bench::median(photoTimes);
    const double gameMedian = bench::median(gameTimes);
    std::printf("Start-up to the first frame on screen, median of %d runs each, alternating\n", runs);
    bench::printFigure("start-up to the first painted menu", gameMedian, "bare frameless window", bareMedian,
                       "<= 1.3x bare window", gameMedian > 0 && gameMedian <= 1.3 * bareMedian);
    bench::printFigure("start-up to the first painted menu", gameMedian,
                       "bare window decoding and painting the same background photo", photoMedian,
                       "<= 1.2x photo window", gameMedian > 0 && gameMedian <= 1.2 * photoMedian);
    std::printf("  (the game's first frame is saved in /tmp/pg-startup-first-frame.png)\n");
    return 0;
}
