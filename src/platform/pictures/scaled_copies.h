#pragma once

#include "platform/picture.h"
#include "platform/pictures/file_stamp.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <mutex>
#include <optional>

namespace platform::pictures {

// Small JPEG copies of large photos, kept in a folder of the user's cache
// between starts, as file managers keep thumbnails: decoding a 512 px copy
// costs a fraction of decoding the camera's file again, even at libjpeg's
// smallest scale.
//
// A copy is named after the file's real path, size and modification time and
// the size step it serves, so an edited, replaced or moved picture is never
// shown from an old copy: its copy is simply not found, and the next one
// written under the new name. Copies are written whole beside their place
// and renamed into it, so another copy of the game reading or writing the
// same one at once meets the old copy or the new, never half of one. A copy
// that does not decode is deleted. Past the size bound the copies used
// longest ago are dropped.
//
// Nothing is ever written anywhere but the cache folder; when it cannot be
// made, nothing is kept and pictures are decoded as always.
class ScaledCopies {
public:
    // Runs the writing of a copy away from the thread that decoded it.
    using Later = std::function<void(std::function<void()>)>;

    static constexpr qint64 kDefaultLimitBytes = 200ll * 1024 * 1024;

    ScaledCopies(QString folder, Later later, qint64 limitBytes = kDefaultLimitBytes);

    // The folder the game keeps its copies in: "picture-games" in the user's
    // cache folder (~/.cache, or $XDG_CACHE_HOME).
    static QString defaultFolder();

    // The size step a copy for `shownSize` is kept at, or an empty size when
    // no copy is kept for pictures shown that large.
    static QSize stepFor(QSize shownSize);

    // Whether a JPEG file of `fileBytes` whose full size is `fullSize`,
    // decoded to `decodedSize`, cost enough to be worth a copy: a large
    // photo decoded at half its size or smaller.
    static bool worthKeeping(qint64 fileBytes, QSize fullSize, QSize decodedSize);

    // The copy of the file at `resolved` with `stamp`, decoded for
    // `shownSize`, when one is kept and covers it; reduced and without its
    // source path, which the caller sets.
    std::optional<Picture> find(const QString& resolved, const FileStamp& stamp, QSize shownSize);

    // Keeps `picture`, decoded from that file for `shownSize`, as its copy;
    // encoded and written later, off the caller's thread.
    void keep(const QString& resolved, const FileStamp& stamp, QSize shownSize, const Picture& picture);

    // For tests: where the copy for that file and shown size is kept.
    QString copyPath(const QString& resolved, const FileStamp& stamp, QSize shownSize) const;

private:
    bool folderReady();
    void write(const QString& path, const QImage& pixels);
    void dropOldest();

    const QString folder_;
    const Later later_;
    const qint64 limitBytes_;

    std::mutex mutex_;
    enum class FolderState { Unknown, Ready, Unusable };
    FolderState folderState_ = FolderState::Unknown;
    // Bytes the copies take, as counted at the last look at the folder plus
    // what this program has written since; another copy of the game writes
    // too, so the folder is counted again before anything is dropped.
    std::optional<qint64> bytesKept_;
};

} // namespace platform::pictures
