// Where the game's start-up goes, step by step, inside one process on the
// platform it is started with (xcb under Xvfb in scripts/bench.sh): the
// application, the window and its components, FormShow with its files, and
// the first paint. Complements startup_probe, which sees only the total.
#include "app/t_main.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/pictures/picture_service.h"
#include "platform/skin_fonts.h"
#include "platform/translations.h"
#include "support/photo_catalogue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QTest>
#include <cstdio>

// Each figure is the gap between two consecutive step() calls, so work placed between them lands
// in the later figure. Moving a step() call or a statement changes what the printed labels cover.
int main(int argc, char** argv)
{
    // Starts before QApplication exists, so the first figure includes connecting to the platform,
    // but not the loading of the process itself.
    QElapsedTimer clock;
    clock.start();
    double last = 0;
    // With last at 40.0 and now at 52.5, prints 12.50 ms. The time is read before printing, so the
    // cost of the printf counts towards the following step.
    const auto step = [&](const char* what) {
        const double now = clock.nsecsElapsed() / 1e6;
        std::printf("  %-40s %7.2f ms\n", what, now - last);
        last = now;
    };
    QApplication application(argc, argv);
    step("QApplication");
    const platform::Translations translations;
    step("translations for the system locale");
    platform::substituteSkinFonts();
    const QString demo = QDir(bench::demoFolder()).absolutePath();
    // The relative Pictures/ paths below resolve against the current folder, so this has to come
    // before the first loadPicture. Its cost, with that of the font substitution, goes into the
    // decode figure.
    QDir::setCurrent(demo);
    {
        const platform::Picture background =
            platform::loadPicture(QStringLiteral("Pictures/Background.jpg"), QSize(1870, 1010));
        step("decode the background JPEG");
        const QImage scaled =
            background.pixels.scaled(QSize(1870, 1010), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        step("smooth-scale it to the window");
        const QPixmap pixmap = QPixmap::fromImage(scaled);
        step("QPixmap from it");
        for (const char* button : {"Game1", "Game2", "Game3", "Game4", "Close"}) {
            const platform::Picture look = platform::loadPicture(
                QStringLiteral("Pictures/Buttons/%1.bmp").arg(QLatin1String(button)), QSize(623, 137));
            QPixmap::fromImage(look.pixels.scaled(QSize(623, 137), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        step("five button looks loaded and scaled");
    }
    // Declared before the window that is given them, so they are destroyed after it.
    platform::QtClock timers;
    platform::PictureService pictures;
    T_Main window({timers, pictures, demo + QStringLiteral("/Game.ini"), &platform::desktopSize});
    step("T_Main and its components");
    // The figure is the total of all hundred reads: 7 ms printed means 0.07 ms a read.
    for (int read = 0; read < 100; ++read)
        window.GetINIString(QStringLiteral("Main"), QStringLiteral("Game1Button"));
    step("100 Game.ini reads");
    window.show();
    step("show: FormShow, loads, map");
    // repaint() paints before it returns, where update() would only queue the paint and leave it
    // to the processEvents step.
    window.panel(QStringLiteral("paMenu")).repaint();
    step("first paint of the menu");
    QCoreApplication::processEvents();
    step("events after the first paint");
    window.panel(QStringLiteral("paMenu")).repaint();
    step("second paint (cached scaling)");
    return 0;
}
