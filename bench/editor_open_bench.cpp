// The picture-catalogue editor on a folder of 1,000 camera photos: the time
// from opening the folder to the first painted screen of the window, and to
// the thumbnails of that screen, each beside the time to list the folder
// (names and sizes of its files) measured in the same run.

#include "support/figures.h"
#include "support/photo_catalogue.h"

#include "editor/editor_window.h"
#include "editor/game_document.h"
#include "editor/thumbnail_loader.h"
#include "platform/picture.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

constexpr int kCategories = 10;
constexpr int kItems = 100;
constexpr int kRuns = 5;

// Counts paints of one widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double listFolderMs(const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        bytes += files.fileInfo().size();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (bytes == 0)
        std::printf("no files listed\n");
    return ms;
}

struct OpenTimes {
    double firstPaintMs = 0;
    double thumbnailsMs = 0;
};

OpenTimes openOnce(const QString& folder)
{
    OpenTimes times;
    QElapsedTimer timer;
    timer.start();
    editor::EditorWindow window;
    window.resize(1600, 1000);
    PaintWatch watch(window.pictureGrid()->viewport());
    window.openFolder(folder);
    window.show();
    while (watch.paints == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    times.firstPaintMs = double(timer.nsecsElapsed()) / 1e6;
    // Every thumbnail the first screen asked for has arrived and is painted.
    auto* loader = window.findChild<editor::ThumbnailLoader*>();
    while (loader->pending() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    times.thumbnailsMs = double(timer.nsecsElapsed()) / 1e6;
    window.document()->undoStack()->setClean(); // nothing to ask about on close
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    std::printf("writing %d camera photos…\n", kCategories * kItems);
    bench::writePhotoCatalogue(folder.path(), bench::demoFolder(), bench::photoFolder(), kCategories, kItems, 40, 5);

    std::vector<double> listing;
    std::vector<double> firstPaint;
    std::vector<double> thumbnails;
    openOnce(folder.path()); // warms the file system cache and the fonts, as a second start would
    for (int run = 0; run < kRuns; ++run) {
        listing.push_back(listFolderMs(folder.path()));
        const OpenTimes times = openOnce(folder.path());
        firstPaint.push_back(times.firstPaintMs);
        thumbnails.push_back(times.thumbnailsMs);
    }
    const double list = bench::median(listing);
    std::printf("Medians of %d runs, 1,000 photos of %dx%d:\n", kRuns, 4000, 3000);
    const double paint = bench::median(firstPaint);
    bench::printFigure("editor: open and paint the first screen", paint, "listing the folder", list, "< 1000 ms",
                       paint < 1000);
    const double shown = bench::median(thumbnails);
    bench::printFigure("editor: first screen's thumbnails shown", shown, "listing the folder", list,
                       "(background work)", true);
    return 0;
}
