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
    if (decoded.isEmpty())
        return true;
    return !wanted.isEmpty() && decoded.width() >= wanted.width() && decoded.height() >= wanted.height();
}

// The working memory the large decodes of all threads may hold at once: a
// board of progressive photos decoded on every worker stays within it.
constexpr qint64 kSharedWorkingMemoryBytes = 256ll * 1024 * 1024;

} // namespace

PictureService::PictureService(PictureServiceOptions options)
    : options_(std::move(options)),
      workingMemory_(kSharedWorkingMemoryBytes),
      control_ {&workingMemory_, &abandoned_},
      executor_(options_.workers),
      stretched_(executor_),
      budgetBytes_(PictureCache::kDefaultLimitBytes / 4 * 3)
{
}

PictureService::~PictureService()
{
    // A metafile helper still drawing is stopped: nobody will show its picture.
    abandoned_.store(true);
    cancel();
}

Picture PictureService::load(const QString& path, QSize shownSize)
{
    {
        std::lock_guard lock(mutex_);
        ++stats_.loads;
    }
    const PictureFile file = locatePictureFile(path);
    if (std::optional<Picture> cached = cache_.find(file.resolved, file.stamp, shownSize))
        return *cached;
    // Being decoded in the background: that decode is done here if it has
    // not begun, else waited for, rather than done twice at once.
    if (const std::shared_ptr<DecodeTask> task = workFor(file, shownSize)) {
        if (std::optional<Picture> done = task->get()) {
            std::lock_guard lock(mutex_);
            ++stats_.takenFromWork;
            return *done;
        }
    }
    return decodeAndCache(file, shownSize);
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
    for (const Work& work : underWay_) {
        if (work.file.resolved == file.resolved && work.file.stamp == file.stamp && covers(work.size, shownSize))
            return work.task;
    }
    return nullptr;
}

std::shared_ptr<PictureService::DecodeTask> PictureService::newWorkLocked(const PictureFile& file, QSize shownSize,
                                                                          bool withinBudget)
{
    auto task = std::make_shared<DecodeTask>([this, file, shownSize, withinBudget]() -> std::optional<Picture> {
        if (Executor::onWorker() && options_.beforeBackgroundDecode)
            options_.beforeBackgroundDecode(file.resolved);
        std::optional<Picture> result;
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
        } catch (...) {
            // Nothing is reported from here: the picture's own load decodes
            // it again and reports what is wrong with it.
        }
        std::lock_guard lock(mutex_);
        std::erase_if(underWay_,
                      [&](const Work& work) { return work.file.resolved == file.resolved && work.size == shownSize; });
        if (result) {
            ++stats_.decodes;
            ++stats_.decodedAhead;
            if (withinBudget)
                lastCatalogueBytes_ = result->pixels.sizeInBytes();
        }
        if (!kept)
            stats_.budgetReached = true;
        return result;
    });
    underWay_.push_back(Work {file, shownSize, task});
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
    // The first picture is its load's own, which begins right away.
    for (std::size_t i = 1; i < files.size(); ++i) {
        const PictureFile& file = files[i];
        const bool underWay = std::any_of(underWay_.begin(), underWay_.end(), [&](const Work& work) {
            return work.file.resolved == file.resolved && work.file.stamp == file.stamp && covers(work.size, shownSize);
        });
        if (!underWay)
            board_.push_back(newWorkLocked(file, shownSize, false));
    }
    // Queued before anything else, the last first.
    executor_.post(std::vector<std::shared_ptr<Task>>(board_.begin(), board_.end()), Executor::Order::First);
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
        catalogueListed_ = false;
        catalogueNext_ = 0;
        stats_.budgetReached = false;
    }
    executor_.submit<int>([this, generation] {
        continueCatalogue(generation);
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
        // A picture like the last one would not fit: stop before decoding it.
        if (cache_.stats().bytes + lastCatalogueBytes_ > budgetBytes_) {
            stats_.budgetReached = true;
            return std::nullopt;
        }
        return file;
    }
    return std::nullopt;
}

void PictureService::continueCatalogue(long generation)
{
    std::unique_lock lock(mutex_);
    if (generation != catalogueGeneration_)
        return;
    if (!catalogueListed_) {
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
        catalogueListed_ = true;
    }
    lock.unlock();
    const std::optional<PictureFile> file = nextCatalogueFile(generation);
    if (!file)
        return;
    lock.lock();
    const std::shared_ptr<DecodeTask> task = newWorkLocked(*file, catalogueSize_, true);
    lock.unlock();
    task->runHere();
    // One picture at a time, queued behind what a board has asked for meanwhile.
    executor_.submit<int>([this, generation] {
        continueCatalogue(generation);
        return 0;
    });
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
    }
    executor_.waitUntilIdle();
}

void PictureService::setPredecodeBudget(qint64 bytes)
{
    std::lock_guard lock(mutex_);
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
