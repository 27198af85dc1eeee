#include "platform/pictures/predecoder.h"

#include "platform/pictures/picture_cache.h"

#include <QSet>
#include <algorithm>
#include <atomic>

namespace platform::pictures {

namespace {

// A decode for `decoded` serves a load for `wanted`: at least as large both
// ways, or decoded in full.
bool covers(QSize decoded, QSize wanted)
{
    if (decoded.isEmpty())
        return true;
    return !wanted.isEmpty() && decoded.width() >= wanted.width() && decoded.height() >= wanted.height();
}

} // namespace

struct Predecoder::Job {
    PictureFile file;
    QSize size;
    bool fromCatalogue = false;
    std::function<void(const Picture&)> decoded; // called with the picture before it is cached
    bool done = false;
    std::optional<Picture> result; // empty when the decode failed
    // Set once `result` holds a picture, for a load decoding it too.
    std::atomic<bool> succeeded{false};

    bool serves(const PictureFile& wanted, QSize wantedSize) const
    {
        return file.resolved == wanted.resolved && file.stamp == wanted.stamp && covers(size, wantedSize);
    }
};

Predecoder::Predecoder() : budgetBytes_(PictureCache::kDefaultLimitBytes / 4 * 3)
{
    // The cache must outlive the threads that fill it.
    pictureCache();
}

Predecoder::~Predecoder()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workReady_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void Predecoder::startWorkersLocked()
{
    if (!workers_.empty())
        return;
    // One core stays with the user interface thread, which decodes the first
    // pictures of a board itself while these decode the last ones.
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = cores > 2 ? cores - 1 : 1;
    for (unsigned i = 0; i < count; ++i)
        workers_.emplace_back([this] { work(); });
}

std::deque<std::shared_ptr<Predecoder::Job>> Predecoder::jobsFor(const std::vector<PictureFile>& files, QSize shownSize)
{
    std::deque<std::shared_ptr<Job>> jobs;
    QSet<QString> seen;
    for (const PictureFile& file : files) {
        if (file.decodedInHelper || seen.contains(file.resolved)
            || pictureCache().contains(file.resolved, file.stamp, shownSize))
            continue;
        seen.insert(file.resolved);
        auto job = std::make_shared<Job>();
        job->file = file;
        job->size = shownSize;
        jobs.push_back(std::move(job));
    }
    return jobs;
}

void Predecoder::queueBoardJobs(std::deque<std::shared_ptr<Job>> jobs, QSize shownSize)
{
    std::lock_guard lock(mutex_);
    std::erase_if(jobs, [this, shownSize](const std::shared_ptr<Job>& job) {
        return std::any_of(running_.begin(), running_.end(),
                           [&](const std::shared_ptr<Job>& running) { return running->serves(job->file, shownSize); });
    });
    boardJobs_ = std::move(jobs);
    if (boardJobs_.empty())
        return;
    startWorkersLocked();
    workReady_.notify_all();
}

void Predecoder::decodeBoard(const std::vector<PictureFile>& files, QSize shownSize)
{
    std::deque<std::shared_ptr<Job>> jobs = jobsFor(files, shownSize);
    // The first picture is the load's own, which begins right away.
    if (!jobs.empty())
        jobs.pop_front();
    queueBoardJobs(std::move(jobs), shownSize);
}

void Predecoder::decodeBeforeLoads(const std::vector<PictureFile>& files, QSize shownSize,
                                   std::function<void(const Picture&)> firstDecoded)
{
    std::deque<std::shared_ptr<Job>> jobs = jobsFor(files, shownSize);
    if (!jobs.empty() && jobs.front()->file.resolved == files.front().resolved)
        jobs.front()->decoded = std::move(firstDecoded);
    // Jobs are taken from the back: here the first picture comes first.
    std::reverse(jobs.begin(), jobs.end());
    queueBoardJobs(std::move(jobs), shownSize);
}

Predecoder::InFlight Predecoder::takeInFlight(const PictureFile& file, QSize shownSize)
{
    std::unique_lock lock(mutex_);
    const auto queued = std::find_if(boardJobs_.begin(), boardJobs_.end(),
                                     [&](const std::shared_ptr<Job>& job) { return job->file.resolved == file.resolved; });
    if (queued != boardJobs_.end()) {
        boardJobs_.erase(queued);
        return {};
    }
    const auto running = std::find_if(running_.begin(), running_.end(),
                                      [&](const std::shared_ptr<Job>& job) { return job->serves(file, shownSize); });
    if (running == running_.end())
        return {};
    const std::shared_ptr<Job> job = *running;
    ++loadsWaiting_;
    jobDone_.wait_for(lock, frameWait_, [&] { return job->done; });
    --loadsWaiting_;
    if (job->done) {
        if (!job->result)
            return {};
        ++stats_.takenInFlight;
        return {job->result, {}, {}};
    }
    // NOTE: the load now decodes the picture itself rather than wait longer,
    // and stops as soon as this decode is done; either way the user interface
    // thread is never idle for more than a frame.
    InFlight inFlight;
    inFlight.succeededMeanwhile = [job] { return job->succeeded.load(std::memory_order_acquire); };
    inFlight.finished = [this, job] {
        std::lock_guard lock(mutex_);
        ++stats_.takenInFlight;
        return *job->result;
    };
    return inFlight;
}

void Predecoder::predecode(std::function<QStringList()> listPictures, QSize shownSize)
{
    std::lock_guard lock(mutex_);
    listCatalogue_ = std::move(listPictures);
    catalogueSize_ = shownSize;
    ++catalogueGeneration_;
    cataloguePaths_.clear();
    catalogueNext_ = 0;
    listingWanted_ = true;
    startWorkersLocked();
    workReady_.notify_one();
}

void Predecoder::cancel()
{
    std::unique_lock lock(mutex_);
    boardJobs_.clear();
    listCatalogue_ = nullptr;
    listingWanted_ = false;
    ++catalogueGeneration_;
    cataloguePaths_.clear();
    catalogueNext_ = 0;
    jobDone_.wait(lock, [this] { return busyWorkers_ == 0; });
}

void Predecoder::setBudgetBytes(qint64 bytes)
{
    std::lock_guard lock(mutex_);
    budgetBytes_ = bytes;
}

qint64 Predecoder::budgetBytes() const
{
    std::lock_guard lock(mutex_);
    return budgetBytes_;
}

Predecoder::Stats Predecoder::stats() const
{
    std::lock_guard lock(mutex_);
    return stats_;
}

void Predecoder::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    jobDone_.wait(lock, [this] { return busyWorkers_ == 0 && !hasWorkLocked(); });
}

void Predecoder::setBeforeDecodeHook(std::function<void(const QString&)> hook)
{
    std::lock_guard lock(mutex_);
    beforeDecode_ = std::move(hook);
}

void Predecoder::setFrameWait(std::chrono::milliseconds wait)
{
    std::lock_guard lock(mutex_);
    frameWait_ = wait;
}

int Predecoder::loadsWaiting() const
{
    std::lock_guard lock(mutex_);
    return loadsWaiting_;
}

bool Predecoder::hasWorkLocked() const
{
    return !boardJobs_.empty() || listingWanted_
           || (catalogueNext_ < cataloguePaths_.size() && !stats_.budgetReached);
}

void Predecoder::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        workReady_.wait(lock, [this] { return stopping_ || hasWorkLocked(); });
        if (stopping_)
            return;
        ++busyWorkers_;
        // A board being loaded comes before the catalogue; its last picture first.
        if (!boardJobs_.empty()) {
            const std::shared_ptr<Job> job = boardJobs_.back();
            boardJobs_.pop_back();
            runLocked(lock, job);
        } else if (listingWanted_) {
            listCatalogueLocked(lock);
        } else if (const std::shared_ptr<Job> job = nextCatalogueJobLocked(lock)) {
            runLocked(lock, job);
        }
        --busyWorkers_;
        jobDone_.notify_all();
    }
}

void Predecoder::listCatalogueLocked(std::unique_lock<std::mutex>& lock)
{
    listingWanted_ = false;
    const std::function<QStringList()> list = listCatalogue_;
    const long generation = catalogueGeneration_;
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
    catalogueNext_ = 0;
    stats_.budgetReached = false;
}

std::shared_ptr<Predecoder::Job> Predecoder::nextCatalogueJobLocked(std::unique_lock<std::mutex>& lock)
{
    while (catalogueNext_ < cataloguePaths_.size() && !stats_.budgetReached) {
        const QString path = cataloguePaths_[catalogueNext_++];
        const QSize size = catalogueSize_;
        const long generation = catalogueGeneration_;
        lock.unlock();
        std::optional<PictureFile> file;
        try {
            file = locatePictureFile(path);
        } catch (...) {
            // The game's own load of it reports the failure.
        }
        const bool wanted = file && !file->decodedInHelper && !pictureCache().contains(file->resolved, file->stamp, size);
        lock.lock();
        if (!wanted || generation != catalogueGeneration_)
            continue;
        const bool inFlight = std::any_of(running_.begin(), running_.end(),
                                          [&](const std::shared_ptr<Job>& job) { return job->serves(*file, size); });
        if (inFlight)
            continue;
        // A picture like the last one would not fit: stop before decoding it.
        if (pictureCache().stats().bytes + lastCatalogueBytes_ > budgetBytes_) {
            stats_.budgetReached = true;
            return nullptr;
        }
        auto job = std::make_shared<Job>();
        job->file = *file;
        job->size = size;
        job->fromCatalogue = true;
        return job;
    }
    return nullptr;
}

void Predecoder::runLocked(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Job>& job)
{
    running_.push_back(job);
    const std::function<void(const QString&)> hook = beforeDecode_;
    const qint64 budget = budgetBytes_;
    lock.unlock();

    if (hook)
        hook(job->file.resolved);
    std::optional<Picture> result;
    bool overBudget = false;
    try {
        Picture picture = decodePictureFile(job->file, job->size);
        if (job->decoded)
            job->decoded(picture);
        if (!job->fromCatalogue)
            pictureCache().insert(job->file.resolved, job->file.stamp, job->size, picture);
        else
            overBudget = !pictureCache().insertWithin(job->file.resolved, job->file.stamp, job->size, picture, budget);
        result = std::move(picture);
    } catch (...) {
        // Nothing is reported from here: the game's own load of the picture
        // decodes it again and reports what is wrong with it.
    }

    lock.lock();
    job->result = std::move(result);
    job->done = true;
    job->succeeded.store(job->result.has_value(), std::memory_order_release);
    std::erase(running_, job);
    if (job->result) {
        ++stats_.decoded;
        if (job->fromCatalogue)
            lastCatalogueBytes_ = job->result->pixels.sizeInBytes();
    }
    if (overBudget)
        stats_.budgetReached = true;
    jobDone_.notify_all();
}

Predecoder& predecoder()
{
    static Predecoder instance;
    return instance;
}

} // namespace platform::pictures
