/*
 * Keeps decoded pictures in one list ordered by last use, with a running byte total beside it. A
 * lookup walks the list for the same path, stamp and a good enough size, and a hit moves to the
 * front, so trimming from the back drops what was unused longest. Each public method takes mutex_
 * once; insertLocked and dropOldestBeyondLimit expect it held, as the mutex is not recursive.
 */
#include "platform/pictures/picture_cache.h"

#include <algorithm>

namespace platform::pictures {

namespace {

bool serves(const Picture& picture, QSize requestedSize, QSize shownSize)
{
    // Equal requests match even when the result is smaller than asked: a 400×300 picture made for
    // 400×400 is found again, though the pixel test below would turn it down.
    if (!picture.reduced || requestedSize == shownSize)
        return true;
    // An empty size asks for the full picture, which a reduced one cannot give.
    return !shownSize.isEmpty() && picture.pixels.width() >= shownSize.width() &&
        picture.pixels.height() >= shownSize.height();
}

} // namespace

std::optional<Picture> PictureCache::find(const QString& path, const FileStamp& stamp, QSize shownSize)
{
    std::lock_guard lock(mutex_);
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->path == path && entry->stamp == stamp && serves(entry->picture, entry->requestedSize, shownSize)) {
            // Splicing relinks the node without copying it, and front() is then the entry just
            // found.
            entries_.splice(entries_.begin(), entries_, entry);
            ++hits_;
            return entries_.front().picture;
        }
    }
    ++misses_;
    return std::nullopt;
}

bool PictureCache::contains(const QString& path, const FileStamp& stamp, QSize shownSize) const
{
    std::lock_guard lock(mutex_);
    for (const Entry& entry : entries_) {
        if (entry.path == path && entry.stamp == stamp && serves(entry.picture, entry.requestedSize, shownSize))
            return true;
    }
    return false;
}

void PictureCache::insert(const QString& path, const FileStamp& stamp, QSize shownSize, const Picture& picture)
{
    std::lock_guard lock(mutex_);
    insertLocked(path, stamp, shownSize, picture);
}

bool PictureCache::insertWithin(const QString& path, const FileStamp& stamp, QSize shownSize, const Picture& picture,
                                qint64 totalBytes)
{
    std::lock_guard lock(mutex_);
    // Entries about to be replaced still count: with 60 MB held and 72 MB allowed, 15 MB is
    // refused even if it would replace 10.
    if (bytes_ + picture.pixels.sizeInBytes() > std::min(totalBytes, limitBytes_))
        return false;
    insertLocked(path, stamp, shownSize, picture);
    return true;
}

void PictureCache::insertLocked(const QString& path, const FileStamp& stamp, QSize shownSize, const Picture& picture)
{
    // Older versions of the file are of no more use, and a picture decoded
    // twice at once (in the background and by a load) is kept once.
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // Reduced copies of the same version made for different sizes stay side by side.
        if (entry->path == path && (!(entry->stamp == stamp) || entry->requestedSize == shownSize)) {
            bytes_ -= entry->bytes;
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
    const qint64 bytes = picture.pixels.sizeInBytes();
    // Checked after the removal, so outdated versions go even when the new picture is not kept.
    // Adding it would push out every other entry before itself.
    if (bytes > limitBytes_)
        return;
    entries_.push_front(Entry {path, stamp, shownSize, picture, bytes});
    // The total must stay the sum of the entries' own byte counts, which are subtracted again on
    // removal.
    bytes_ += bytes;
    dropOldestBeyondLimit();
}

void PictureCache::clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
    bytes_ = 0;
    hits_ = 0;
    misses_ = 0;
}

void PictureCache::setLimitBytes(qint64 bytes)
{
    std::lock_guard lock(mutex_);
    // A negative limit counts as zero, which leaves no room for a picture with pixels.
    limitBytes_ = qMax<qint64>(0, bytes);
    dropOldestBeyondLimit();
}

PictureCacheStats PictureCache::stats() const
{
    std::lock_guard lock(mutex_);
    return PictureCacheStats {bytes_, limitBytes_, hits_, misses_, int(entries_.size())};
}

void PictureCache::dropOldestBeyondLimit()
{
    while (bytes_ > limitBytes_ && !entries_.empty()) {
        bytes_ -= entries_.back().bytes;
        entries_.pop_back();
    }
}

} // namespace platform::pictures
