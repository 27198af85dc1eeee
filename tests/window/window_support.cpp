/*
 * Gives the window tests their eyes and hands on the X screen: colours are painted into skin
 * pictures, then looked for in fresh screenshots until they show or time runs out, so a
 * QApplication must exist first.
 */
#include "window_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

void pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
        std::abs(a.blue() - b.blue()) <= 8;
}

bool waitForColour(QPoint where, QColor colour, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Looks before checking the time, so even a zero `ms` gets one screenshot.
    do {
        if (near(screenshot().pixelColor(where), colour))
            return true;
        pause(50);
    } while (timer.elapsed() < ms);
    return false;
}

void writeBmp(const QString& path, QColor colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(colour);
    // ASSERT needs a void function and leaves only this one; the caller runs on with the test
    // marked failed.
    ASSERT_TRUE(image.save(path, "BMP"));
}

QColor lookColour(int button, int look)
{
    // Hue must stay below 360 and value within 255, so buttons run 0 to 9 and looks 0 to 2: button
    // 9 pressed gives hue 324, value 240.
    return QColor::fromHsv(button * 36, 255, 120 + look * 60);
}
