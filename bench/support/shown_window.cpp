/*
 * Puts the main window on screen for a benchmark with its Game.ini reads and paints countable. The
 * window gets a reader that counts each call, is shown, and has its first paints drained before
 * the constructor returns. A QApplication must already exist.
 */
#include "support/shown_window.h"

#include "platform/ini_file.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

namespace bench {

PaintCounter::PaintCounter()
{
    QApplication::instance()->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    QApplication::instance()->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++paints;
    // False lets the event travel on to its widget, so counting does not stop the painting.
    return false;
}

ShownWindow::ShownWindow(const QString& iniPath, bool predecodeCatalogue, journal::JournalWriter* journal)
{
    const auto countedRead = [this, iniPath](const QString& section, const QString& key) {
        ++iniReads;
        return platform::ini::readValue(iniPath, section, key);
    };
    // The window is the last member, so it is destroyed before the counter its reader increments.
    window = std::make_unique<T_Main>(MainWindowServices {clock,
                                                          pictures,
                                                          iniPath,
                                                          [] { return kDesktop; },
                                                          predecodeCatalogue,
                                                          journal,
                                                          QStringLiteral("Маша"),
                                                          {},
                                                          countedRead});
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not exposed");
    paintPending();
}

void paintPending()
{
    // Posted events go first; processEvents then takes what they led to, without waiting for more.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace bench
