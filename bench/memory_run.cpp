// Peak resident memory while playing 200 boards from a catalogue of 200
// camera photos, and how much it grows over the second half. Runs as a
// process of its own so the peak is this play's alone; the baseline is the
// same process with the window shown on the menu, before any photo.
#include "platform/pictures/picture_memory.h"
#include "support/board_solver.h"
#include "support/photo_catalogue.h"
#include "support/shown_window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

constexpr int kBoards = 200;
constexpr int kBoardsPerPlay = 10;

// A line of /proc/self/status in megabytes: VmRSS now, VmHWM the peak.
double statusMegabytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

void leaveAndStart(T_Main& window, platform::ManualClock& clock, int from, int to)
{
    if (from != 0) {
        QTest::mouseClick(&window.image(QStringLiteral("imGame%1Back").arg(from)), Qt::LeftButton, Qt::NoModifier,
                          QPoint(2, 2));
        clock.advance(500);
    }
    QTest::mouseClick(&window.image(QStringLiteral("imGame%1Sel").arg(to)), Qt::LeftButton, Qt::NoModifier,
                      QPoint(2, 2));
    clock.advance(500);
    QTest::mouseClick(&window.image(QStringLiteral("imYes")), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    clock.advance(500);
    bench::paintPending();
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
    const bench::PhotoCatalogue catalogue =
        bench::writePhotoCatalogue(folder.path(), bench::demoFolder(), bench::photoFolder(), 20, 10, 8, 1000000);

    // The baseline is a window that decodes nothing in the background; the
    // play is the program's, decoding the catalogue in the background.
    double baseline = 0;
    {
        bench::ShownWindow plain(catalogue.iniPath);
        baseline = statusMegabytes("VmRSS:");
    }
    bench::ShownWindow shown(catalogue.iniPath, true);
    T_Main& window = *shown.window;
    double atHalf = 0;
    double cacheAtHalf = 0;
    double highestInSecondHalf = 0;
    int game = 0;
    for (int board = 1; board <= kBoards; ++board) {
        if ((board - 1) % kBoardsPerPlay == 0) {
            const int next = (board - 1) / kBoardsPerPlay % 4 + 1;
            leaveAndStart(window, shown.clock, game, next);
            game = next;
        }
        bench::prepareSolve(window, shown.clock, game);
        bench::paintPending();
        bench::solveBoard(window, shown.clock, game);
        bench::paintPending();
        const double rss = statusMegabytes("VmRSS:");
        if (board == kBoards / 2) {
            atHalf = rss;
            cacheAtHalf = double(shown.pictures.cacheStats().bytes) / (1024.0 * 1024.0);
        }
        if (board > kBoards / 2)
            highestInSecondHalf = std::max(highestInSecondHalf, rss);
    }
    const double peak = statusMegabytes("VmHWM:");
    const double atEnd = statusMegabytes("VmRSS:");
    const double growth = highestInSecondHalf - atHalf;
    std::printf("Memory over %d boards of 4000x3000 photos, catalogue of %d pictures\n", kBoards,
                int(catalogue.itemFiles.size()));
    std::printf("  window on the menu, no photo (baseline)   %7.1f MB\n", baseline);
    std::printf("  peak resident                             %7.1f MB = %5.2fx baseline   target < 250 MB  %s\n", peak,
                peak / baseline, peak < 250 ? "MET" : "MISSED");
    std::printf("  growth over the second half (max - half)  %7.1f MB = %5.2fx baseline   target ~0 (< 5 MB)  %s\n",
                growth, growth / baseline, growth < 5 ? "MET" : "MISSED");
    std::printf("  resident at half %.1f MB, at end %.1f MB\n", atHalf, atEnd);
    std::printf("  decoded pictures cached at half %.1f MB, at end %.1f MB (limit %.0f MB); %d workers\n", cacheAtHalf,
                double(shown.pictures.cacheStats().bytes) / (1024.0 * 1024.0),
                double(shown.pictures.cacheStats().limitBytes) / (1024.0 * 1024.0),
                shown.pictures.executor().workerCount());
    return 0;
}
