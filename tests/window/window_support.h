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
// A 32 by 32 picture of one colour, with the folders it needs.
void writeBmp(const QString& path, QColor colour);
// The colour of the `look` (0 normal, 1 hovered, 2 pressed) of picture button
// `button` in the tests' skins, so that a screenshot tells which is shown.
QColor lookColour(int button, int look);
