#include "platform/stretched_pictures.h"

#include "platform/background_thread.h"
#include "platform/bilinear_stretch.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

namespace {

// Whether stretchPicture filters bilinearly, on the calling thread alone.
bool isBilinearStretch(QSize picture, QSize shown)
{
    return shown.width() * 2 >= picture.width() && shown.height() * 2 >= picture.height();
}

// The longest the user interface thread waits for a stretch under way
// before doing it itself.
constexpr std::chrono::milliseconds kFrame{16};

// One thread, so that the other core is left to the user interface thread
// and the display server, which the window being mapped waits on.
BackgroundThread& stretchingThread()
{
    static BackgroundThread thread;
    return thread;
}

} // namespace

// Qt's smooth scaling averages whole areas, which is what a picture shrunk to
// less than half needs; down to half and when growing, bilinear filtering
// looks the same and is several times faster, which is the difference
// between a screen-sized background being ready for the first frame or not.
QImage stretchPicture(const QImage& pixels, QSize shown)
{
    if (!isBilinearStretch(pixels.size(), shown))
        return pixels.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return bilinearStretch(pixels, shown);
}

struct StretchedPictures::Job {
    Key key;
    std::mutex mutex;
    std::condition_variable done;
    std::optional<QImage> stretched;
};

StretchedPictures::Key StretchedPictures::keyOf(const QImage& pixels, QSize shown)
{
    // NOTE: the cache key names these pixels exactly: it changes whenever an
    // image's pixels are changed, drawn on included.
    return {pixels.cacheKey(), {shown.width(), shown.height()}};
}

std::shared_ptr<const QPixmap> StretchedPictures::heldCopy(const Key& key) const
{
    const auto found = held_.find(key);
    return found == held_.end() ? nullptr : found->second.lock();
}

StretchedPictures::Ahead StretchedPictures::startJob(const QImage& pixels, QSize shown)
{
    auto job = std::make_shared<Job>();
    job->key = keyOf(pixels, shown);
    stretchingThread().start([job, pixels, shown] {
        QImage stretched = stretchPicture(pixels, shown);
        std::lock_guard lock(job->mutex);
        job->stretched = std::move(stretched);
        job->done.notify_all();
    });
    return job;
}

StretchedPictures::Ahead StretchedPictures::takeJobBeforeWindow(const Key& key)
{
    std::lock_guard lock(beforeWindowMutex_);
    windowStretching_ = true;
    Ahead job = std::exchange(beforeWindow_, nullptr);
    return job && job->key == key ? job : nullptr;
}

StretchedPictures::Ahead StretchedPictures::stretchAhead(const QImage& pixels, QSize shown)
{
    const Key key = keyOf(pixels, shown);
    Ahead ahead = takeJobBeforeWindow(key);
    if (ahead || heldCopy(key))
        return ahead;
    return startJob(pixels, shown);
}

void StretchedPictures::stretchBeforeWindow(const QImage& pixels, QSize shown)
{
    // Qt's area averaging runs on the toolkit's thread pool, which is not
    // for use while the toolkit starts.
    if (!isBilinearStretch(pixels.size(), shown))
        return;
    std::lock_guard lock(beforeWindowMutex_);
    if (!windowStretching_ && !beforeWindow_)
        beforeWindow_ = startJob(pixels, shown);
}

std::shared_ptr<const QPixmap> StretchedPictures::get(const QImage& pixels, QSize shown, const Ahead& ahead)
{
    const Key key = keyOf(pixels, shown);
    if (std::shared_ptr<const QPixmap> copy = heldCopy(key))
        return copy;
    std::optional<QImage> stretched;
    if (ahead && ahead->key == key) {
        std::unique_lock lock(ahead->mutex);
        ahead->done.wait_for(lock, kFrame, [&] { return ahead->stretched.has_value(); });
        stretched = std::move(ahead->stretched);
    }
    if (!stretched)
        stretched = stretchPicture(pixels, shown);
    auto copy = std::make_shared<const QPixmap>(QPixmap::fromImage(std::move(*stretched)));
    std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
    held_[key] = copy;
    return copy;
}

void StretchedPictures::waitUntilDone()
{
    stretchingThread().waitUntilDone();
}

StretchedPictures& stretchedPictures()
{
    static StretchedPictures pictures;
    return pictures;
}

} // namespace platform
