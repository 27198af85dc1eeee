#pragma once

#include "app/t_main.h"
#include "platform/clock.h"
#include "platform/dispatch.h"
#include "platform/ini_file.h"
#include "platform/pictures/picture_service.h"

#include <QColor>
#include <QMap>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A Game.ini written by a test, in Windows-1251 with CRLF line ends.
class IniBuilder {
public:
    IniBuilder& set(const QString& section, const QString& key, const QString& value);
    IniBuilder& remove(const QString& section, const QString& key);
    void write(const QString& path) const;

private:
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> sections_;
};

// The main window with a manual clock, a fixed seed, recorded error messages
// and a temporary folder holding its Game.ini and small solid-colour pictures.
// Every button look and catalogue item has a picture file of its own, so a
// test tells which picture an image shows by its file name.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // A complete skin: background, 30 button looks, texts and the four games'
    // parameters, plus a catalogue of `categories` x `items` pictures.
    void writeSkin(int categories = 8, int items = 8);
    // A solid-colour BMP in the temporary folder; returns its absolute path.
    QString makePicture(const QString& fileName, QColor color = Qt::gray, QSize size = {24, 24});
    void writeIni() { ini.write(iniPath()); }
    QString iniPath() const { return dir.filePath(QStringLiteral("Game.ini")); }

    // Creates and shows the window, which runs FormShow.
    void showWindow(QSize desktop = {1526, 1133});

    T_Main& w() { return *window; }
    platform::Image& img(const QString& name) { return window->image(name); }
    // The file name of the picture an image shows; empty when none.
    QString shown(const QString& imageName);
    // The file name of a catalogue item's picture.
    static QString itemFile(int category, int item);
    // The catalogue picture a tile shows, as {category, item}; {0, 0} if none.
    std::pair<int, int> shownItem(const QString& imageName);
    QString visibleScreen();

    void hover(const QString& imageName);
    void click(const QString& imageName);
    void advance(int ms) { clock.advance(ms); }
    // Yes on the information screen of `game`, and the half second until the
    // play starts.
    void startPlay(int game);

    QTemporaryDir dir;
    IniBuilder ini;
    platform::ManualClock clock {20261215};
    platform::RecordingReporter errors;
    platform::PictureService pictures; // this test's own: nothing is shared between tests
    QSize desktop {1526, 1133};
    bool predecodeCatalogue = false; // as the program does; set before showWindow
    rules::ChildSettings childSettings; // the child's own settings; set before showWindow
    // How often the window read a Game.ini value from the file, so a test can
    // prove that hot paths such as mouse moves over a background read none.
    std::atomic<long> iniReads {0};
    std::unique_ptr<T_Main> window;
};
