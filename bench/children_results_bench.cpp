// The editor's "Children and results" window on a journal of a class's ten
// years (ten children, 1,000,000 choices): from making the window to its
// first child's charts, tables and plays drawn, and from choosing another
// child to its results drawn. The baseline, measured in the same run, is the
// same window on an empty journal. Also the longest the window's thread was
// busy at a stretch meanwhile (the journal is read on a thread of its own),
// and what the journal's reads behind the window take by themselves.
//
//   children_results_bench [FOLDER]   the journal is made in FOLDER (default:
//                                     the current folder) once and kept
#include "journal_fixture.h"

#include "editor/children_list_model.h"
#include "editor/children_results_window.h"
#include "editor/journal_session.h"
#include "editor/plays_table_model.h"
#include "editor/results_charts.h"

#include "journal/journal_reader.h"

#include "platform/pictures/picture_service.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kChildren = 10, kChoices = 1000000, kRuns = 5;
constexpr quint32 kSeed = 25;

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Watches the window's thread: a timer that should fire every millisecond
// notes the longest gap between its ticks, which is the longest the thread
// was kept from its events.
struct BusyWatch {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    BusyWatch()
    {
        timer.setInterval(1);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }
    double longestMs() const { return longest / 1e6; }
    // The benchmark's own forced paints are not the window's waiting.
    void grab(QWidget& window)
    {
        timer.stop();
        window.grab();
        last = clock.nsecsElapsed();
        timer.start();
    }
};

struct Times {
    double listed = 0; // the children listed
    double charted = 0; // the first child's charts drawn
    double drawn = 0; // and its tables too
    double switched = 0; // another child chosen, its results drawn
    double busy = 0; // the longest the window's thread was busy at a stretch
};

// Makes the window, shows it, and waits until everything it asked the journal
// is drawn; milliseconds.
Times openAndDraw(platform::PictureService& pictures, const journal::JournalLocation& location, int* plays = nullptr)
{
    Times times;
    BusyWatch busy;
    QElapsedTimer timer;
    timer.start();
    editor::ChildrenResultsWindow window(pictures, location, [] { return QString(); });
    window.resize(1280, 800);
    window.show();
    while (window.childrenModel()->rowCount() == 0 && window.session().pending() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    times.listed = timer.nsecsElapsed() / 1e6;
    while (window.charts()->firstTryPoints().isEmpty() && window.session().pending() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    busy.grab(window);
    times.charted = timer.nsecsElapsed() / 1e6;
    editor::waitUntilAnswered(window.session(), 120000);
    busy.grab(window); // paints the charts and tables as the screen would
    times.drawn = timer.nsecsElapsed() / 1e6;
    if (plays)
        *plays = window.playsModel()->rowCount();
    if (window.childrenModel()->rowCount() > 1) {
        timer.restart();
        window.chooseChild(window.childrenModel()->children()[1].id);
        editor::waitUntilAnswered(window.session(), 120000);
        busy.grab(window);
        times.switched = timer.nsecsElapsed() / 1e6;
    }
    times.busy = busy.longestMs();
    return times;
}

// The journal's own reads behind the window, on a fresh connection: the
// children, then the first child's days, misses and plays of game 1.
double readsMs(const journal::JournalLocation& location)
{
    QElapsedTimer timer;
    timer.start();
    journal::JournalReader reader(location);
    const QString child = reader.children().value(0).id;
    reader.days(child, 1);
    reader.mostMissed(child, 1, 20);
    reader.plays(child, 1);
    return timer.nsecsElapsed() / 1e6;
}

void print(const char* what, double ms, double baselineMs)
{
    std::printf("%-62s %8.1f ms  %6.2fx the empty journal\n", what, ms, ms / baselineMs);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    journal::JournalLocation big;
    big.sqliteFile = folder + u'/' + journal_fixture::journalFileName(kChildren, kChoices, kSeed);
    if (!QFile::exists(big.sqliteFile)) {
        QString error;
        if (!journal_fixture::fillJournal(big, kChildren, kChoices, kSeed, &error)) {
            std::fprintf(stderr, "cannot make the journal: %s\n", qPrintable(error));
            QFile::remove(big.sqliteFile);
            return 1;
        }
    }
    QTemporaryDir scratch;
    journal::JournalLocation empty;
    empty.sqliteFile = scratch.filePath(QStringLiteral("empty.sqlite"));

    platform::PictureService pictures;
    // One run of each first, so that both meet the disk cache and Qt's fonts warm.
    openAndDraw(pictures, empty);
    openAndDraw(pictures, big);
    QList<double> emptyRuns, emptyBusyRuns, listedRuns, chartRuns, bigRuns, switchRuns, busyRuns, readRuns;
    int plays = 0;
    for (int run = 0; run < kRuns; ++run) {
        const Times emptyTimes = openAndDraw(pictures, empty);
        emptyRuns.append(emptyTimes.drawn);
        emptyBusyRuns.append(emptyTimes.busy);
        const Times times = openAndDraw(pictures, big, &plays);
        listedRuns.append(times.listed);
        chartRuns.append(times.charted);
        bigRuns.append(times.drawn);
        switchRuns.append(times.switched);
        busyRuns.append(times.busy);
        readRuns.append(readsMs(big));
    }
    const double baseline = medianOf(emptyRuns);
    const double reads = medianOf(readRuns);
    std::printf("journal of %d children, %d choices; the first child's plays of game 1: %d (medians of %d runs)\n",
                kChildren, kChoices, plays, kRuns);
    print("baseline: the window on an empty journal, opened and drawn", baseline, baseline);
    print("the window on 1,000,000 choices: children listed", medianOf(listedRuns), baseline);
    print("  the first child's charts drawn (< 300)", medianOf(chartRuns), baseline);
    print("  and its misses and plays drawn too", medianOf(bigRuns), baseline);
    print("  another child chosen, results drawn", medianOf(switchRuns), baseline);
    std::printf("%-62s %8.1f ms  %6.2fx the same on the empty journal (making the window)\n",
                "  the longest the window's thread was busy at a stretch", medianOf(busyRuns),
                medianOf(busyRuns) / medianOf(emptyBusyRuns));
    std::printf("%-62s %8.1f ms  %6.2fx of the drawing above\n",
                "the journal's own reads for the same, fresh connection", reads, reads / medianOf(bigRuns));
    return 0;
}
