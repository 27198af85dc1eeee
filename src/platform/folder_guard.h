#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace platform {

// The one gate of the tools' writes into a game folder. A folder from a
// stranger may hold links that lead elsewhere ("Game.ini.bak" to the user's
// ~/.bashrc, "Pictures" to the user's photos), names with "..", or devices:
// every path is judged by where it really leads before a byte is written,
// moved or deleted, and anything that leaves the folder is refused. A link
// that is itself the file to write is replaced by the file, never written
// through.
class FolderGuard {
public:
    explicit FolderGuard(const QString& folder);

    // The folder as it was named, absolute.
    QString folder() const { return folder_; }

    // Why `path` may not be written, replaced or removed, in plain words and
    // naming it; empty when it may. Its folders must lie inside the game
    // folder once every link is followed; the file itself may be missing, an
    // ordinary file or a link (which is replaced), but not a folder or a
    // device.
    QString refusal(const QString& path) const;

    // Writes `bytes` as `path`: complete or not at all, as the old file or the
    // new one, whatever happens meanwhile. Empty or why not.
    QString writeFile(const QString& path, const QByteArray& bytes) const;
    // Copies the ordinary file `from` (at most `largest` bytes) to `to`.
    QString copyFile(const QString& from, const QString& to, qint64 largest) const;
    // Removes the file or link at `path` (a link goes, not what it names).
    QString removeFile(const QString& path) const;
    // Makes the folder `path` and those above it inside the game folder.
    QString makeFolder(const QString& path) const;

private:
    QString folder_;
};

class FolderText {
    Q_DECLARE_TR_FUNCTIONS(FolderText)
};

} // namespace platform
