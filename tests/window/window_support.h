#pragma once

// What the tests of the real program under Xvfb share: running the X tools,
// looking at the screen and waiting for it to change.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

QString runTool(const QString& program, const QStringList& arguments);
QImage screenshot();
// Waits `ms` milliseconds while the test's own events are handled.
void pause(int ms);
bool near(QColor a, QColor b);
// Waits until the pixel at `where` shows `colour`, for at most `ms`.
bool waitForColour(QPoint where, QColor colour, int ms = 5000);
