// What runs while the child does nothing: on the menu, no timer and no paint
// at all; during a play, only the seconds counter's one tick a second. Runs
// the real window on Qt's clock and event loop and counts paint and timer
// events over some seconds of each, and the CPU time the process takes. The
// catalogue is decoded in the background first, as in the program, and must
// leave nothing running behind it.
#include "app/t_main.h"
#include "platform/clock.h"
#include "platform/pictures/picture_service.h"
#include "support/photo_catalogue.h"
#include "support/shown_window.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>

namespace {

constexpr int kIdleSeconds = 5;

// Counts paint events and timer events, leaving out the timer that ends the
// measurement.
class IdleCounter : public QObject {
public:
    const QObject* ignored = nullptr;
    long paints = 0;
    long timers = 0;
    double cpuMs = 0; // user and system time of every thread of the process
    std::map<std::string, long> timersByReceiver;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        if (event->type() == QEvent::Timer && watched != ignored) {
            ++timers;
            ++timersByReceiver[watched->metaObject()->className() + std::string(" ") +
                               watched->objectName().toStdString()];
        }
        return false;
    }
};

double processCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

void idleFor(int seconds, IdleCounter& counter)
{
    const double cpuBefore = processCpuMs();
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    counter.ignored = &end;
    QApplication::instance()->installEventFilter(&counter);
    end.start(seconds * 1000);
    loop.exec();
    QApplication::instance()->removeEventFilter(&counter);
    counter.cpuMs = processCpuMs() - cpuBefore;
}

bool report(const char* phase, const IdleCounter& counter, long expectedTimers)
{
    // A tick costs microseconds; 10 ms over the seconds idle is noise of the
    // event loop, anything more is work left running.
    const bool met = counter.paints == 0 && counter.timers <= expectedTimers && counter.timers >= expectedTimers - 1 &&
        counter.cpuMs < 10.0;
    std::printf(
        "  %-34s paints %3ld (target 0), timer events %3ld (target %ld: %.2fx), cpu %.1f ms (target ~0, < 10)  %s\n",
        phase, counter.paints, counter.timers, expectedTimers,
        expectedTimers ? double(counter.timers) / expectedTimers : 0.0, counter.cpuMs, met ? "MET" : "MISSED");
    for (const auto& [receiver, count] : counter.timersByReceiver)
        std::printf("      %ld x %s\n", count, receiver.c_str());
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString demo = QDir(bench::demoFolder()).absolutePath();
    QDir::setCurrent(demo); // the demo's picture paths are relative to it

    platform::QtClock clock;
    platform::PictureService pictures;
    T_Main window({clock, pictures, demo + QStringLiteral("/Game.ini"), [] { return bench::kDesktop; }, true});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(300);
    pictures.waitUntilIdle();
    std::printf("Catalogue decoded in the background first: %ld pictures\n", pictures.stats().decodedAhead);
    std::printf("Idle for %d s each, real clock and event loop\n", kIdleSeconds);
    IdleCounter onMenu;
    idleFor(kIdleSeconds, onMenu);
    bool met = report("menu, pointer still", onMenu, 0);

    window.panel(QStringLiteral("paInfo")).tag = 3;
    QTest::mouseClick(&window.image(QStringLiteral("imYes")), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::qWait(800); // the press delay, the board and its paint
    pictures.waitUntilIdle();
    IdleCounter onBoard;
    idleFor(kIdleSeconds, onBoard);
    met = report("odd one out board, no click", onBoard, kIdleSeconds) && met;
    return met ? 0 : 2;
}
