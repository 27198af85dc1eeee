/*
 * Reads and replaces one text file, and keeps in known_ the bytes it last saw there. A successful
 * read() sets known_, changedOnDisk() and write() compare the disk with it, and a completed
 * write() moves it on to the new bytes. A write() with Conflict::Refuse therefore needs a read()
 * before it: with known_ unset, a file that exists counts as changed by someone else.
 */
#include "game_ini_file.h"

#include "platform/regular_file.h"
#include "platform/staged_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace editor {

// guard_ is built from folder_, so folder_ has to stay declared before it. The path is made
// absolute once, so a later change of working directory does not move it.
GameIniFile::GameIniFile(const QString& folder) : folder_(QDir(folder).absolutePath()), guard_(folder_)
{
}

QString GameIniFile::path() const
{
    return QDir(folder_).filePath(QStringLiteral("Game.ini"));
}

// A file that cannot be read, or is over the size limit, also gives nullopt, so comparisons treat
// it like a missing one.
std::optional<QByteArray> GameIniFile::contentOnDisk() const
{
    platform::FileRead read = platform::readRegularFile(path(), platform::kLargestGameIniBytes);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

QString GameIniFile::read(QByteArray* bytes)
{
    bytes->clear();
    // Reset before reading, so that a failed read leaves no older content to compare with. For a
    // missing file known_ stays unset rather than empty: an empty file appearing later still
    // counts as a change.
    known_.reset();
    platform::FileRead read = platform::readRegularFile(path(), platform::kLargestGameIniBytes);
    if (read.problem == platform::FileRead::Problem::Missing)
        return {};
    if (!read.ok())
        return QCoreApplication::translate("editor", "%1 cannot be opened: %2.")
            .arg(QDir::toNativeSeparators(path()), read.reason);
    *bytes = std::move(read.bytes);
    known_ = *bytes;
    return {};
}

QString GameIniFile::writeRefusal() const
{
    const QFileInfo folder(folder_);
    if (!folder.isDir())
        return QCoreApplication::translate("editor", "%1 is not a folder").arg(folder_);
    // Permission bits do not tell everything (read-only mounts, ACLs): try it.
    QTemporaryFile probe(QDir(folder_).filePath(QStringLiteral(".editor-probe-XXXXXX")));
    if (!probe.open())
        return QCoreApplication::translate("editor", "the folder %1 cannot be written").arg(folder_);
    if (QString refused = guard_.refusal(path()); !refused.isEmpty())
        return refused;
    // A link is not judged by the permissions of its target, because a save replaces the link
    // itself.
    const QFileInfo file(path());
    if (file.exists() && !file.isSymLink() && !file.isWritable())
        return QCoreApplication::translate("editor", "%1 cannot be written").arg(path());
    return {};
}

bool GameIniFile::changedOnDisk() const
{
    return contentOnDisk() != known_;
}

GameIniFile::WriteResult GameIniFile::write(const QByteArray& bytes, Conflict conflict)
{
    const QString backupPath = path() + QStringLiteral(".bak");
    const std::optional<QByteArray> previous = contentOnDisk();
    WriteResult result;
    // Two unset values are equal, so the first save into a folder without the file passes.
    if (conflict == Conflict::Refuse && previous != known_) {
        result.changedOnDisk = true;
        return result;
    }
    auto nothingChanged = [&](const QString& reason) {
        result.failure = QCoreApplication::translate("editor",
                                                     "%1; nothing was changed: Game.ini and Game.ini.bak "
                                                     "are as they were")
                             .arg(reason);
        return result;
    };

    // Until commit() a staged file writes to a temporary beside its file and
    // removes it when given up.
    platform::StagedFile ini(guard_, path());
    if (const QString reason = ini.write(bytes); !reason.isEmpty())
        return nothingChanged(reason);
    platform::StagedFile backup(guard_, backupPath);
    // With no previous file nothing is staged for the backup, and a Game.ini.bak already there
    // stays as it is.
    if (previous) {
        if (const QString reason = backup.write(*previous); !reason.isEmpty())
            return nothingChanged(reason);
    }

    // The file must still hold what the backup keeps: otherwise someone
    // changed it while the temporaries were written.
    if (contentOnDisk() != previous) {
        if (conflict == Conflict::Refuse) {
            result.changedOnDisk = true;
            return result;
        }
        return nothingChanged(QCoreApplication::translate("editor", "another program changed it meanwhile"));
    }
    // The backup goes first. If the second rename then fails, both files hold the old text; in the
    // other order a failed backup would leave the old text nowhere.
    if (previous) {
        if (const QString reason = backup.commit(); !reason.isEmpty())
            return nothingChanged(reason);
    }
    if (const QString reason = ini.commit(); !reason.isEmpty()) {
        result.failure = QCoreApplication::translate("editor",
                                                     "%1; Game.ini is as it was, and Game.ini.bak now "
                                                     "holds the same")
                             .arg(reason);
        return result;
    }
    known_ = bytes;
    return result;
}

} // namespace editor
