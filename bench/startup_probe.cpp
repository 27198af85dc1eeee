// Start-up as the player sees it: from starting a program to its first frame
// on the X screen, watched from outside by reading a few screen pixels every
// millisecond. Runs the bare window and the game alternately, several times
// each, and prints the medians and their ratio.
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
double timeToFirstFrame(QScreen* screen, const QString& program, const QString& savedFrame)
{
    const std::vector<QRgb> empty = watchedPixels(screen);
    QProcess process;
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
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
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    QScreen* screen = QGuiApplication::primaryScreen();
    std::vector<double> bareTimes, gameTimes;
    for (int run = 0; run < runs; ++run) {
        bareTimes.push_back(timeToFirstFrame(screen, bare, QString()));
        gameTimes.push_back(timeToFirstFrame(screen, game, run == 0 ? QStringLiteral("/tmp/pg-startup-first-frame.png") : QString()));
        std::printf("  run %d: bare window %.1f ms, game %.1f ms\n", run + 1, bareTimes.back(), gameTimes.back());
    }
    const double bareMedian = bench::median(bareTimes);
    const double gameMedian = bench::median(gameTimes);
    std::printf("Start-up to the first frame on screen, median of %d runs each, alternating\n", runs);
    bench::printFigure("start-up to the first painted menu", gameMedian, "bare frameless window", bareMedian,
                       "<= 1.3x bare window", gameMedian > 0 && gameMedian <= 1.3 * bareMedian);
    std::printf("  (the game's first frame is saved in /tmp/pg-startup-first-frame.png)\n");
    return 0;
}
