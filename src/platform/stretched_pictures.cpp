#include "platform/stretched_pictures.h"

#include "platform/background_thread.h"

#include <QPainter>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace platform {

namespace {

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
// through QPainter looks the same and is several times faster, which is the
// difference between a screen-sized background being ready for the first
// frame or not.
QImage stretchPicture(const QImage& pixels, QSize shown)
{
    if (shown.width() * 2 < pixels.width() || shown.height() * 2 < pixels.height())
        return pixels.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool alpha = pixels.hasAlphaChannel();
    QImage stretched(shown, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (stretched.isNull())
        return stretched;
    QPainter painter(&stretched);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(stretched.rect(), pixels);
    return stretched;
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

StretchedPictures::Ahead StretchedPictures::stretchAhead(const QImage& pixels, QSize shown)
{
    const Key key = keyOf(pixels, shown);
    if (heldCopy(key))
        return {};
    auto job = std::make_shared<Job>();
    job->key = key;
    stretchingThread().start([job, pixels, shown] {
        QImage stretched = stretchPicture(pixels, shown);
        std::lock_guard lock(job->mutex);
        job->stretched = std::move(stretched);
        job->done.notify_all();
    });
    return job;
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
