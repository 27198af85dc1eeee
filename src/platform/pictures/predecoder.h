#pragma once

#include "platform/picture.h"
#include "platform/pictures/picture_file.h"

#include <QSize>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform::pictures {

// Decodes pictures into the picture cache on background threads, before the
// game loads them: the pictures of a board about to be loaded, and, while the
// player looks at a screen, the whole catalogue within a memory budget.
//
// The game's loads are untouched by it: each still finds, checks and decodes
// its own picture, with the same failures and messages, and only finds the
// work done. Background work reports nothing and draws no random number. A
// load that meets its picture being decoded here takes the result if it comes
// within a frame, and otherwise decodes the picture itself, so the user
// interface thread never waits longer than a frame.
//
// NOTE: metafiles are never decoded here. Their libraries run in a forked
// helper process, and the game's own load forks it from the user interface
// thread. What the background threads run (libjpeg, Qt's BMP and ICO readers,
// image scaling) takes no lock that the helper needs: it draws no text and
// loads no font, and glibc makes malloc and stdio usable in the child.
class Predecoder {
public:
    Predecoder();
    ~Predecoder();
    Predecoder(const Predecoder&) = delete;
    Predecoder& operator=(const Predecoder&) = delete;

    // The files a board is about to load at `shownSize`, in the order it
    // loads them. Background threads take them from the last one, so that
    // the loads, going from the first, meet them done; the first is left to
    // its load, which begins at once. Replaces what is left of the previous
    // board.
    void decodeBoard(const std::vector<PictureFile>& files, QSize shownSize);
    // The same for files whose loads begin only later, as those of the first
    // frame while the window toolkit starts: they are decoded in order.
    // `firstDecoded`, if given, is called on the background thread with the
    // first file's picture as soon as it is decoded, before any load can
    // find it.
    void decodeBeforeLoads(const std::vector<PictureFile>& files, QSize shownSize,
                           std::function<void(const Picture&)> firstDecoded = {});

    // What a load that found nothing in the cache finds here.
    struct InFlight {
        // The picture of this file version, at least `shownSize`, when it was
        // being decoded here and came within a frame.
        std::optional<Picture> picture;
        // Otherwise the load decodes the picture itself. When a decode here
        // is still running, this tells whether it has now succeeded, so the
        // load's own decode can stop, and `finished` then gives its picture.
        std::function<bool()> succeededMeanwhile;
        std::function<Picture()> finished;
    };
    // A decode not yet begun is dropped, as the load does it now.
    InFlight takeInFlight(const PictureFile& file, QSize shownSize);

    // Pre-decodes a catalogue at `shownSize`: `listPictures` is called on a
    // background thread and gives the picture paths, the likeliest first.
    // Pictures already cached are skipped; decoding stops when the next one
    // would take the cache past the budget. Each call starts over with a
    // fresh list, so a catalogue edited meanwhile is followed.
    void predecode(std::function<QStringList()> listPictures, QSize shownSize);
    // Drops all work not begun and waits for what is running to end.
    void cancel();

    // Bytes of cached pictures beyond which nothing more is pre-decoded.
    void setBudgetBytes(qint64 bytes);
    qint64 budgetBytes() const;

    struct Stats {
        long decoded = 0;       // pictures decoded here
        long takenInFlight = 0; // loads that took a picture decoded here
        bool budgetReached = false;
    };
    Stats stats() const;

    // For tests and benchmarks, never the game: waits until no work is left.
    void waitUntilIdle();
    // Test hooks: `hook` runs on the background thread before each decode,
    // with the resolved path, so a test can hold it there; `wait` replaces
    // the frame a load may wait for a picture in flight.
    void setBeforeDecodeHook(std::function<void(const QString& resolvedPath)> hook);
    void setFrameWait(std::chrono::milliseconds wait);
    int loadsWaiting() const;

private:
    struct Job;

    std::deque<std::shared_ptr<Job>> jobsFor(const std::vector<PictureFile>& files, QSize shownSize);
    void queueBoardJobs(std::deque<std::shared_ptr<Job>> jobs, QSize shownSize);
    void startWorkersLocked();
    void work();
    bool hasWorkLocked() const;
    void listCatalogueLocked(std::unique_lock<std::mutex>& lock);
    std::shared_ptr<Job> nextCatalogueJobLocked(std::unique_lock<std::mutex>& lock);
    void runLocked(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Job>& job);

    mutable std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable jobDone_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
    int busyWorkers_ = 0;

    std::deque<std::shared_ptr<Job>> boardJobs_;
    std::vector<std::shared_ptr<Job>> running_;

    std::function<QStringList()> listCatalogue_;
    bool listingWanted_ = false;
    long catalogueGeneration_ = 0;
    QStringList cataloguePaths_;
    qsizetype catalogueNext_ = 0;
    QSize catalogueSize_;
    qint64 budgetBytes_;
    qint64 lastCatalogueBytes_ = 0; // the size of the next one, as a guess

    Stats stats_;
    int loadsWaiting_ = 0;
    std::function<void(const QString&)> beforeDecode_;
    std::chrono::milliseconds frameWait_{16};
};

Predecoder& predecoder();

} // namespace platform::pictures
