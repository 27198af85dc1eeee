/*
 * Caches smoothly scaled pixmaps by pixel content and size. stretchAhead() queues the scaling on a
 * worker; get() collects that result or scales on the spot, then keeps the pixmap for later calls.
 * Both maps hold weak pointers, so neither keeps a job or a copy alive.
 */
#include "platform/stretched_pictures.h"

#include "platform/pictures/executor.h"

namespace platform {

QImage stretchPicture(const QImage& pixels, QSize shown)
{
    return pixels.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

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
        return nullptr;
    // Two images showing the same pixels at one size share one stretch.
    if (Ahead running = ahead_[key].lock())
        return running;
    // The image is captured by value, so its pixels outlive the caller's reference until the job
    // has run.
    Ahead job = executor_.submit<QImage>([pixels, shown] { return stretchPicture(pixels, shown); },
                                         pictures::Executor::Order::First);
    // The lookup above leaves an empty entry for a new key; it counts as expired and goes with the
    // dropped jobs.
    std::erase_if(ahead_, [](const auto& entry) { return entry.second.expired(); });
    ahead_[key] = job;
    return job;
}

std::shared_ptr<const QPixmap> StretchedPictures::get(const QImage& pixels, QSize shown)
{
    const Key key = keyOf(pixels, shown);
    if (std::shared_ptr<const QPixmap> copy = heldCopy(key))
        return copy;
    QImage stretched;
    const auto found = ahead_.find(key);
    if (const Ahead ahead = found == ahead_.end() ? nullptr : found->second.lock())
        stretched = ahead->get();
    // Null when no job was found or the job gave no image; scaling here covers both.
    if (stretched.isNull())
        stretched = stretchPicture(pixels, shown);
    // Workers hand over a QImage because a QPixmap belongs to the user interface thread.
    auto copy = std::make_shared<const QPixmap>(QPixmap::fromImage(std::move(stretched)));
    std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
    held_[key] = copy;
    return copy;
}

} // namespace platform
