#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace editor {

// The Game.ini of one game folder on disk: read once at open, written back
// atomically (a temporary file renamed over it, so a crash or a full disk never
// leaves half a file), the previous file kept as Game.ini.bak. It remembers
// what the file held at open and at the last save, so a change made by
// someone else in between is noticed before it is overwritten.
class GameIniFile {
public:
    explicit GameIniFile(const QString& folder);

    QString folder() const { return folder_; }
    QString path() const;

    // Reads the file; a missing file reads as empty (a new folder). Returns an
    // empty text on success, otherwise why not.
    QString read(QByteArray* bytes);
    // Why the folder cannot be written (then the editor opens read-only), or
    // an empty text.
    QString writeRefusal() const;
    // True when the file no longer holds what was read or saved (a time
    // stamp alone misses a change within its resolution; the file is small).
    bool changedOnDisk() const;
    // Keeps the old file as Game.ini.bak and writes `bytes` in its place.
    // Returns an empty text on success, otherwise why not.
    QString write(const QByteArray& bytes);

private:
    // nullopt for a missing file.
    std::optional<QByteArray> contentOnDisk() const;

    QString folder_;
    std::optional<QByteArray> known_;
};

} // namespace editor
