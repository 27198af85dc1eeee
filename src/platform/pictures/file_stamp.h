#pragma once

#include <QString>
#include <QtGlobal>

namespace platform::pictures {

// What identifies one version of a file: which file it is (device and inode)
// and when and how it was last written. A different stamp means the file was
// replaced or edited and must be read again.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedNanoseconds = 0;
    qint64 sizeBytes = 0;

    bool operator==(const FileStamp&) const = default;
};

enum class StampResult { Ok, Missing, NotAFile, NoReadPermission, Unreadable };

// Looks the file up without opening it, and checks that it may be read now:
// taking away the read permission leaves the stamp as it was, so a picture
// cached before must not stand in for a file that can no longer be opened.
StampResult stampFile(const QString& path, FileStamp& stamp);

} // namespace platform::pictures
