#pragma once

#include "platform/folder_guard.h"

#include <QByteArray>
#include <QString>

namespace platform {

// A file written in full beside its place and moved into it in one step, so
// a full disk, a crash or a kill leaves the old file or the new one, never
// half of either. Moving replaces whatever is at the place, a link included,
// so nothing is ever written through a link. An existing file's permissions
// are kept; a new one gets the user's usual ones. Given up (and its
// temporary removed) unless committed.
class StagedFile {
public:
    StagedFile(const FolderGuard& guard, QString path);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes the whole file to the temporary and flushes it to the disk.
    // Empty or why not, in plain words.
    QString write(const QByteArray& bytes);
    // Moves the written file into its place. Empty or why not.
    QString commit();

private:
    void giveUp();

    const FolderGuard& guard_;
    QString path_;
    QString temporary_;
    int fd_ = -1;
};

} // namespace platform
