#pragma once

#include "platform/picture.h"
#include "platform/load_error.h"
#include "platform/pictures/executor.h"
#include "platform/pictures/picture_cache.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/scaled_copies.h"
#include "platform/pictures/working_memory_gate.h"
#include "platform/stretched_pictures.h"

#include <QSize>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// What a picture drawn away from the interface thread comes to: the picture,
// or why it cannot be shown (neither when the work was dropped unasked).
struct PictureArrival {
    std::optional<Picture> picture;
    std::optional<PictureLoadError> error;
};

struct PictureServiceOptions {
    int workers = pictures::Executor::defaultWorkerCount();
    // Threads that pre-decode the catalogue only while a core is idle: the
    // core the workers leave to the interface, while the player looks at a
    // screen.
    int idleTimeWorkers = 1;
    // For tests: runs on a worker before each of its decodes, with the
    // resolved path, so a test can hold a decode there.
    std::function<void(const QString& resolvedPath)> beforeBackgroundDecode;
    // The folder small copies of large photos are kept in between starts
    // (ScaledCopies::defaultFolder() for the game); none are kept when empty.
    QString scaledCopiesFolder;
};

// Everything a program keeps of its pictures: the decoded-picture cache, the
// one set of worker threads, the decodes under way there, and the stretched
// copies images paint. Made once by a program and handed to its window; a
// test makes its own.
//
// A load takes a cached picture, or the result of a decode under way for it
// (waiting for that decode rather than doing the same work twice), or
// decodes the picture itself. Decoding ahead only saves time: background
// work reports nothing and draws no random number, and a picture it could
// not decode is decoded again by its load, which reports what is wrong.
class PictureService {
public:
    explicit PictureService(PictureServiceOptions options = {});
    // Drops the work not begun, stops the metafile helpers drawing and waits
    // for the decodes running.
    ~PictureService();
    PictureService(const PictureService&) = delete;
    PictureService& operator=(const PictureService&) = delete;

    // As platform::loadPicture, through the cache and the decodes under way.
    // Throws PictureLoadError.
    Picture load(const QString& path, QSize shownSize = {});

    // As load(), for a caller that must not wait long: a picture drawn by the
    // metafile helper (which may take seconds, or hang until its time is up)
    // and not yet cached is drawn on a helper thread, several at once, and
    // nullopt comes back at once; `arrived` is then called on that thread
    // with the picture or the error. Any other picture is loaded here, as
    // load() does. Throws PictureLoadError for a picture that cannot be found.
    std::optional<Picture> loadOrDrawLater(const QString& path, QSize shownSize,
                                           std::function<void(PictureArrival)> arrived);

    // The pictures a board is about to load at `shownSize`, in the order it
    // loads them: all but the first (which its load begins at once) are
    // decoded on the workers, the last first, so that the loads going from
    // the first meet them done or under way. Replaces what is left of the
    // previous board. Paths that cannot be found are left to their loads.
    void decodeAhead(const QStringList& paths, QSize shownSize);

    // Decodes a catalogue at `shownSize` while the workers have nothing
    // else to do: `listPictures` is called on a worker and gives the picture
    // paths, the likeliest first. Pictures already cached are skipped;
    // decoding stops before the cache would pass the budget. Each call starts
    // over with a fresh list, so a catalogue edited meanwhile is followed.
    void predecodeCatalogue(std::function<QStringList()> listPictures, QSize shownSize);
    // Drops all background work not begun, stops the metafile helpers
    // drawing (nothing is told of their pictures) and waits for what is
    // running.
    void cancel();

    // Bytes of cached pictures beyond which nothing more is pre-decoded
    // (three quarters of the cache at start).
    void setPredecodeBudget(qint64 bytes);

    // Stretched copies shared by the images that show the same pixels at
    // the same size, stretched ahead on the workers when asked.
    StretchedPictures& stretched() { return stretched_; }
    pictures::Executor& executor() { return executor_; }

    void clearCache();
    void setCacheLimit(qint64 bytes);
    PictureCacheStats cacheStats() const;

    struct Stats {
        long loads = 0; // calls of load()
        long decodes = 0; // pictures decoded, on any thread
        long decodedAhead = 0; // of them, decoded by the background work
        long takenFromWork = 0; // loads that took the result of background work
        bool budgetReached = false; // pre-decoding stopped at the budget
    };
    Stats stats() const;

    // For tests and benchmarks: waits until the workers have nothing left.
    void waitUntilIdle();

private:
    using DecodeTask = pictures::TaskOf<PictureArrival>;
    struct Work {
        pictures::PictureFile file;
        QSize size;
        std::shared_ptr<DecodeTask> task;
        long id = 0;
        // Run on a thread of idle time: begun there, it is never waited for.
        bool inIdleTime = false;
    };

    Picture loadFile(const pictures::PictureFile& file, QSize shownSize);
    Picture decodeAndCache(const pictures::PictureFile& file, QSize shownSize);
    std::shared_ptr<DecodeTask> workFor(const pictures::PictureFile& file, QSize shownSize);
    std::shared_ptr<DecodeTask> servingWorkLocked(const pictures::PictureFile& file, QSize shownSize) const;
    std::shared_ptr<DecodeTask> newWorkLocked(const pictures::PictureFile& file, QSize shownSize, bool withinBudget,
                                              bool inIdleTime = false);
    void startCatalogue(long generation);
    void queueCatalogueDecode(pictures::Executor& runs, long generation);
    void continueCatalogue(pictures::Executor& runs, long generation);
    std::optional<pictures::PictureFile> nextCatalogueFile(long generation);

    PictureServiceOptions options_;
    // Made before the workers, which use them, and gone after them.
    pictures::WorkingMemoryGate workingMemory_;
    std::atomic<bool> abandoned_ {false};
    pictures::DecodeControl control_;
    // First of what the workers use: what they use is made after it, and the
    // destructor has the workers idle before anything goes.
    pictures::Executor executor_;
    // Threads that mostly wait for the metafile helper, so that every
    // metafile of a board is drawn at once and none holds up the photos.
    pictures::Executor helperRuns_;
    // Writes its copies on the workers.
    std::optional<pictures::ScaledCopies> scaledCopies_;
    // Null when there are none.
    std::unique_ptr<pictures::Executor> idleTimeRuns_;
    pictures::PictureCache cache_;
    StretchedPictures stretched_;

    mutable std::mutex mutex_;
    std::vector<Work> underWay_; // queued or running on the workers
    long lastWorkId_ = 0;
    std::vector<std::shared_ptr<DecodeTask>> board_;
    std::vector<bool> boardDrawnInHelper_; // for each of board_

    Stats stats_;
    qint64 budgetBytes_;

    // The catalogue being pre-decoded: on every worker, each decode queued
    // after what the board needs.
    long catalogueGeneration_ = 0;
    std::function<QStringList()> listCatalogue_;
    QStringList cataloguePaths_;
    qsizetype catalogueNext_ = 0;
    QSize catalogueSize_;
    int catalogueInFlight_ = 0; // catalogue pictures being decoded
    qint64 lastCatalogueBytes_ = 0; // the size of the next one, as a guess
};

} // namespace platform
