#pragma once

#include "platform/folder_guard.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace editor {

// The Game.ini of one game folder on disk: read once at open, written back
// atomically (a temporary file renamed over it, so a crash or a full disk never
// leaves half a file), the previous file kept as Game.ini.bak. Both are
// written through the folder's guard: a link in their place is replaced,
// never written through, and nothing outside the folder is touched. It remembers
// what the file held at open and at the last save, so a change made by
// someone else in between is noticed before it is overwritten.
class GameIniFile {
public:
    explicit GameIniFile(const QString& folder);

    QString folder() const { return folder_; }
    QString path() const;
    // The gate of every write into this folder.
    const platform::FolderGuard& guard() const { return guard_; }

    // Reads the file; a missing file reads as empty (a new folder). Returns an
    // empty text on success, otherwise why not (also for a device, a pipe or
    // a file too large to be a Game.ini).
    QString read(QByteArray* bytes);
    // Why the folder cannot be written (then the editor opens read-only), or
    // an empty text.
    QString writeRefusal() const;
    // True when the file no longer holds what was read or saved (a time
    // stamp alone misses a change within its resolution; the file is small).
    bool changedOnDisk() const;
    enum class Conflict { Refuse, Overwrite };
    struct WriteResult {
        bool changedOnDisk = false; // refused: someone else changed the file (Conflict::Refuse)
        QString failure; // why nothing was written; empty on success
        bool written() const { return !changedOnDisk && failure.isEmpty(); }
    };
    // Keeps the old file as Game.ini.bak and writes `bytes` in its place.
    // Both are written to temporary files first and renamed into place only
    // when both are complete, so a full disk changes neither file. The check
    // for a change by someone else is made again right before the renames.
    WriteResult write(const QByteArray& bytes, Conflict conflict);

private:
    // nullopt for a missing file.
    std::optional<QByteArray> contentOnDisk() const;

    QString folder_;
    platform::FolderGuard guard_;
    std::optional<QByteArray> known_;
};

} // namespace editor
