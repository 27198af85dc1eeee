/*
 * Measures the whole desktop through the primary screen, assuming 800 by 600 without one.
 */
#include "platform/desktop.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

QSize desktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().size() : QSize(800, 600);
}

} // namespace platform
