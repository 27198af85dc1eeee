#include "platform/pictures/picture_service.h"

#include "platform/load_error.h"

#include <QSet>
#include <algorithm>

namespace platform {

using namespace pictures;

namespace {

// A decode for `decoded` serves a load for `wanted`: at least as large both
// ways, or decoded in full.
bool covers(QSize decoded, QSize wanted)
{
    // An empty size stands for a full decode, so it covers every request, while a request for full
    // size is covered by nothing less. A decode for 800×600 covers 400×300 but not 900×500.
    if (decoded.isEmpty())
        return true;
    return !wanted.isEmpty() && decoded.width() >= wanted.width() && decoded.height() >= wanted.height();
}

// The working memory the large decodes of all threads may hold at once: a
// board of progressive photos decoded on every worker stays within it.
constexpr qint64 kSharedWorkingMemoryBytes = 256ll * 1024 * 1024;
// As many as a board has pictures (nine tiles of the pair game), so a board
// of metafiles whose helper hangs has all its messages within one time limit.
constexpr int kHelperThreads = 9;

} // namespace

PictureService::PictureService(PictureServiceOptions options)
    : options_(std::move(options)),
      workingMemory_(kSharedWorkingMemoryBytes),
      control_ {&workingMemory_, &abandoned_},
      executor_(options_.workers),
      helperRuns_(kHelperThreads),
      idleTimeRuns_(options_.idleTimeWorkers > 0
                        ? std::make_unique<Executor>(options_.idleTimeWorkers, Executor::Priority::IdleOnly)
                        : nullptr),
      stretched_(executor_),
      budgetBytes_(PictureCache::kDefaultLimitBytes / 4 * 3)
{
    if (!options_.scaledCopiesFolder.isEmpty()) {
        // NOTE: copies are encoded and written on the workers after the
        // decodes queued before them, so neither the interface thread nor a
        // board waits for the disk.
        scaledCopies_.emplace(options_.scaledCopiesFolder, [this](std::function<void()> write) {
            executor_.submit<int>([write = std::move(write)] {
                write();
                return 0;
            });
        });
        control_.scaledCopies = &*scaledCopies_;
    }
}

PictureService::~PictureService()
{
    // Queued work captures `this`, so it has to be finished before the members go.
    cancel();
}

Picture PictureService::load(const QString& path, QSize shownSize)
{
    {
        std::lock_guard lock(mutex_);
        ++stats_.loads;
    }
    return loadFile(locatePictureFile(path), shownSize);
}

Picture PictureService::loadFile(const PictureFile& file, QSize shownSize)
{
    if (std::optional<Picture> cached = cache_.find(file.resolved, file.stamp, shownSize))
        return *cached;
    // Being decoded in the background: that decode is done here if it has
    // not begun, else waited for, rather than done twice at once.
    if (const std::shared_ptr<DecodeTask> task = workFor(file, shownSize)) {
        if (std::optional<Picture> done = task->get().picture) {
            std::lock_guard lock(mutex_);
            ++stats_.takenFromWork;
            return *done;
        }
    }
    return decodeAndCache(file, shownSize);
}

std::optional<Picture> PictureService::loadOrDrawLater(const QString& path, QSize shownSize,
                                                       std::function<void(PictureArrival)> arrived)
{
    {
        std::lock_guard lock(mutex_);
        ++stats_.loads;
    }
    const PictureFile file = locatePictureFile(path);
    if (!decodesInHelper(file.decode))
        return loadFile(file, shownSize);
    if (std::optional<Picture> cached = cache_.find(file.resolved, file.stamp, shownSize))
        return cached;
    const std::shared_ptr<DecodeTask> task = workFor(file, shownSize);
    helperRuns_.submit<int>([this, file, shownSize, task, arrived = std::move(arrived)] {
        PictureArrival arrival;
        // The board's own drawing of it, done here if it has not begun; its
        // failure is taken as it is, never drawn (and waited for) again.
        if (task)
            arrival = task->get();
        if (!arrival.picture && !arrival.error) {
            try {
                arrival.picture = decodeAndCache(file, shownSize);
            } catch (const PictureLoadError& error) {
                arrival.error = error;
            }
        }
        // Stopped because nobody wants it: nothing to tell.
        if (!abandoned_.load())
            arrived(std::move(arrival));
        return 0;
    });
    return std::nullopt;
}

Picture PictureService::decodeAndCache(const PictureFile& file, QSize shownSize)
{
    Picture picture = decodePictureFile(file, shownSize, control_);
    cache_.insert(file.resolved, file.stamp, shownSize, picture);
    std::lock_guard lock(mutex_);
    ++stats_.decodes;
    return picture;
}

std::shared_ptr<PictureService::DecodeTask> PictureService::workFor(const PictureFile& file, QSize shownSize)
{
    std::lock_guard lock(mutex_);
    return servingWorkLocked(file, shownSize);
}

std::shared_ptr<PictureService::DecodeTask> PictureService::servingWorkLocked(const PictureFile& file,
                                                                              QSize shownSize) const
{
    for (const Work& work : underWay_) {
        // NOTE: a decode begun in idle time runs only while a core has
        // nothing else to do, so whoever needs the picture decodes it again
        // rather than wait for it.
        if (work.inIdleTime && work.task->begun())
            continue;
        if (work.file.resolved == file.resolved && work.file.stamp == file.stamp && covers(work.size, shownSize))
            return work.task;
    }
    return nullptr;
}

std::shared_ptr<PictureService::DecodeTask> PictureService::newWorkLocked(const PictureFile& file, QSize shownSize,
                                                                          bool withinBudget, bool inIdleTime)
{
    const long id = ++lastWorkId_;
    auto task = std::make_shared<DecodeTask>([this, file, shownSize, withinBudget, id]() -> PictureArrival {
        if (Executor::onWorker() && options_.beforeBackgroundDecode)
            options_.beforeBackgroundDecode(file.resolved);
        std::optional<Picture> result;
        std::optional<PictureLoadError> failure;
        bool kept = true;
        try {
            Picture picture = decodePictureFile(file, shownSize, control_);
            if (withinBudget) {
                std::unique_lock lock(mutex_);
                const qint64 budget = budgetBytes_;
                lock.unlock();
                kept = cache_.insertWithin(file.resolved, file.stamp, shownSize, picture, budget);
            } else {
                cache_.insert(file.resolved, file.stamp, shownSize, picture);
            }
            result = std::move(picture);
        } catch (const PictureLoadError& error) {
            // Nothing is reported from here: the picture's own load reports
            // what is wrong with it.
            failure = error;
        } catch (...) {
        }
        std::lock_guard lock(mutex_);
        std::erase_if(underWay_, [&](const Work& work) { return work.id == id; });
        if (result) {
            ++stats_.decodes;
            ++stats_.decodedAhead;
            if (withinBudget)
                lastCatalogueBytes_ = result->pixels.sizeInBytes();
        }
        if (!kept)
            stats_.budgetReached = true;
        return PictureArrival {std::move(result), std::move(failure)};
    });
    underWay_.push_back(Work {file, shownSize, task, id, inIdleTime});
    return task;
}

void PictureService::decodeAhead(const QStringList& paths, QSize shownSize)
{
    std::vector<PictureFile> files;
    QSet<QString> seen;
    for (const QString& path : paths) {
        try {
            PictureFile file = locatePictureFile(path);
            if (seen.contains(file.resolved))
                continue;
            seen.insert(file.resolved);
            if (!cache_.contains(file.resolved, file.stamp, shownSize))
                files.push_back(std::move(file));
        } catch (const PictureLoadError&) {
            // Its load reports it.
        }
    }
    std::lock_guard lock(mutex_);
    for (const std::shared_ptr<DecodeTask>& task : board_) {
        if (task->drop())
            std::erase_if(underWay_, [&](const Work& work) { return work.task == task; });
    }
    board_.clear();
    boardDrawnInHelper_.clear();
    // The first picture is its load's own, which begins right away.
    for (std::size_t i = 1; i < files.size(); ++i) {
        const PictureFile& file = files[i];
        if (!servingWorkLocked(file, shownSize)) {
            board_.push_back(newWorkLocked(file, shownSize, false));
            boardDrawnInHelper_.push_back(decodesInHelper(file.decode));
        }
    }
    // Queued before anything else, the last first; metafiles on the threads
    // that wait for their helper.
    std::vector<std::shared_ptr<Task>> decodes, helperDrawings;
    for (std::size_t i = 0; i < board_.size(); ++i)
        (boardDrawnInHelper_[i] ? helperDrawings : decodes).push_back(board_[i]);
    executor_.post(decodes, Executor::Order::First);
    helperRuns_.post(helperDrawings, Executor::Order::First);
}

void PictureService::predecodeCatalogue(std::function<QStringList()> listPictures, QSize shownSize)
{
    long generation = 0;
    {
        std::lock_guard lock(mutex_);
        generation = ++catalogueGeneration_;
        listCatalogue_ = std::move(listPictures);
        catalogueSize_ = shownSize;
        cataloguePaths_.clear();
        catalogueNext_ = 0;
        stats_.budgetReached = false;
    }
    executor_.submit<int>([this, generation] {
        startCatalogue(generation);
        return 0;
    });
}

std::optional<PictureFile> PictureService::nextCatalogueFile(long generation)
{
    std::unique_lock lock(mutex_);
    while (generation == catalogueGeneration_ && catalogueNext_ < cataloguePaths_.size() && !stats_.budgetReached) {
        const QString path = cataloguePaths_[catalogueNext_++];
        const QSize size = catalogueSize_;
        lock.unlock();
        std::optional<PictureFile> file;
        try {
            file = locatePictureFile(path);
        } catch (const PictureLoadError&) {
            // The game's own load of it reports the failure.
        }
        const bool wanted = file && !cache_.contains(file->resolved, file->stamp, size);
        lock.lock();
        if (!wanted)
            continue;
        const bool underWay = std::any_of(underWay_.begin(), underWay_.end(),
                                          [&](const Work& work) { return work.file.resolved == file->resolved; });
        if (underWay)
            continue;
        // Pictures like the last one, for this one and those being decoded
        // beside it, would not fit: stop before decoding it.
        if (cache_.stats().bytes + (catalogueInFlight_ + 1) * lastCatalogueBytes_ > budgetBytes_) {
            stats_.budgetReached = true;
            return std::nullopt;
        }
        ++catalogueInFlight_;
        return file;
    }
    return std::nullopt;
}

void PictureService::startCatalogue(long generation)
{
    std::unique_lock lock(mutex_);
    if (generation != catalogueGeneration_)
        return;
    const std::function<QStringList()> list = listCatalogue_;
    lock.unlock();
    QStringList paths;
    try {
        if (list)
            paths = list();
    } catch (...) {
        // An unreadable catalogue is reported by the game when it reads it.
    }
    lock.lock();
    if (generation != catalogueGeneration_)
        return;
    cataloguePaths_ = std::move(paths);
    lock.unlock();
    // One run of decodes on each worker, so the catalogue is done as fast as
    // the cores allow while no more pictures than workers are decoded at
    // once (the heavy ones further bounded by the working memory gate).
    for (int run = 0; run < executor_.workerCount(); ++run)
        queueCatalogueDecode(executor_, generation);
    if (idleTimeRuns_) {
        for (int run = 0; run < idleTimeRuns_->workerCount(); ++run)
            queueCatalogueDecode(*idleTimeRuns_, generation);
    }
}

void PictureService::queueCatalogueDecode(Executor& runs, long generation)
{
    runs.submit<int>([this, &runs, generation] {
        continueCatalogue(runs, generation);
        return 0;
    });
}

void PictureService::continueCatalogue(Executor& runs, long generation)
{
    const std::optional<PictureFile> file = nextCatalogueFile(generation);
    if (!file)
        return;
    std::unique_lock lock(mutex_);
    const std::shared_ptr<DecodeTask> task = newWorkLocked(*file, catalogueSize_, true, &runs != &executor_);
    lock.unlock();
    task->runHere();
    lock.lock();
    --catalogueInFlight_;
    lock.unlock();
    // Queued again behind what a board has asked for meanwhile, which the
    // workers take first.
    queueCatalogueDecode(runs, generation);
}

void PictureService::cancel()
{
    {
        std::lock_guard lock(mutex_);
        ++catalogueGeneration_;
        listCatalogue_ = nullptr;
        for (const std::shared_ptr<DecodeTask>& task : board_) {
            if (task->drop())
                std::erase_if(underWay_, [&](const Work& work) { return work.task == task; });
        }
        board_.clear();
        boardDrawnInHelper_.clear();
    }
    // A metafile helper still drawing is stopped rather than waited for:
    // nobody will show its picture.
    abandoned_.store(true);
    waitUntilIdle();
    helperRuns_.waitUntilIdle();
    abandoned_.store(false);
}

void PictureService::waitUntilIdle()
{
    // The workers first: they queue the catalogue's runs in idle time.
    executor_.waitUntilIdle();
    if (idleTimeRuns_)
        idleTimeRuns_->waitUntilIdle();
}

void PictureService::setPredecodeBudget(qint64 bytes)
{
    std::lock_guard lock(mutex_);
    // A raised budget does not resume a run that has stopped; budgetReached is cleared only by
    // predecodeCatalogue.
    budgetBytes_ = bytes;
}

void PictureService::clearCache()
{
    cache_.clear();
}

void PictureService::setCacheLimit(qint64 bytes)
{
    cache_.setLimitBytes(bytes);
}

PictureCacheStats PictureService::cacheStats() const
{
    // The cache counts hits and misses but not decodes, so that number is filled in from the
    // service. The two are read under separate locks and may be a moment apart.
    PictureCacheStats stats = cache_.stats();
    std::lock_guard lock(mutex_);
    stats.decodes = stats_.decodes;
    return stats;
}

PictureService::Stats PictureService::stats() const
{
    std::lock_guard lock(mutex_);
    return stats_;
}

} // namespace platform
