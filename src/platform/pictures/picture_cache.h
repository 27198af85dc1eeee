#pragma once

#include "platform/picture.h"
#include "platform/pictures/file_stamp.h"

#include <QSize>
#include <QString>
#include <list>
#include <mutex>
#include <optional>

namespace platform::pictures {

// Decoded pictures by resolved path and file stamp, least recently used
// dropped first once their pixel bytes pass the limit.
class PictureCache {
public:
    static constexpr qint64 kDefaultLimitBytes = 96ll * 1024 * 1024;

    // A cached picture of this file version that is good for `shownSize`: one
    // decoded in full, or reduced but still at least `shownSize`, or drawn
    // for exactly that size.
    std::optional<Picture> find(const QString& path, const FileStamp& stamp, QSize shownSize);
    void insert(const QString& path, const FileStamp& stamp, QSize shownSize, const Picture& picture);
    // As find, but neither counted nor moved to the front: for background
    // work deciding whether a picture still needs decoding.
    bool contains(const QString& path, const FileStamp& stamp, QSize shownSize) const;
    // Inserts only when all pictures held then stay within `totalBytes`, so
    // that nothing is dropped for it. Returns whether it was inserted.
    bool insertWithin(const QString& path, const FileStamp& stamp, QSize shownSize, const Picture& picture,
                      qint64 totalBytes);

    void clear();
    void setLimitBytes(qint64 bytes);
    PictureCacheStats stats() const;

private:
    struct Entry {
        QString path;
        FileStamp stamp;
        QSize requestedSize;
        Picture picture;
        qint64 bytes = 0;
    };

    void dropOldestBeyondLimit();
    void insertLocked(const QString& path, const FileStamp& stamp, QSize shownSize, const Picture& picture);

    mutable std::mutex mutex_;
    std::list<Entry> entries_; // most recently used first
    qint64 bytes_ = 0;
    qint64 limitBytes_ = kDefaultLimitBytes;
    long hits_ = 0;
    long misses_ = 0;
};

} // namespace platform::pictures
