#include "game_ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>

namespace editor {

GameIniFile::GameIniFile(const QString& folder) : folder_(QDir(folder).absolutePath())
{
}

QString GameIniFile::path() const
{
    return QDir(folder_).filePath(QStringLiteral("Game.ini"));
}

std::optional<QByteArray> GameIniFile::contentOnDisk() const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString GameIniFile::read(QByteArray* bytes)
{
    bytes->clear();
    known_.reset();
    if (!QFileInfo::exists(path()))
        return {};
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    *bytes = file.readAll();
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
    const QFileInfo file(path());
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("editor", "%1 cannot be written").arg(path());
    return {};
}

bool GameIniFile::changedOnDisk() const
{
    return contentOnDisk() != known_;
}

namespace {

// The system's reason for the last failure of `file`, never a bare "Unknown error".
QString reasonOf(const QFileDevice& file, int systemError)
{
    const QString reason = file.errorString();
    if (systemError != 0 && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
        return qt_error_string(systemError);
    return reason;
}

// Opens `file` and writes `bytes` into its temporary; an empty text or why not.
QString writeTemporary(QSaveFile& file, const QByteArray& bytes)
{
    // Unbuffered: a full disk shows at the write, with the system's reason.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
        return reasonOf(file, errno);
    return {};
}

QString commit(QSaveFile& file)
{
    errno = 0;
    return file.commit() ? QString() : reasonOf(file, errno);
}

} // namespace

GameIniFile::WriteResult GameIniFile::write(const QByteArray& bytes, Conflict conflict)
{
    const QString backupPath = path() + QStringLiteral(".bak");
    const std::optional<QByteArray> previous = contentOnDisk();
    WriteResult result;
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

    // Until commit() a QSaveFile writes to a temporary beside its file and
    // removes it when given up.
    QSaveFile ini(path());
    ini.setDirectWriteFallback(false);
    if (const QString reason = writeTemporary(ini, bytes); !reason.isEmpty())
        return nothingChanged(reason);
    QSaveFile backup(backupPath);
    backup.setDirectWriteFallback(false);
    if (previous) {
        if (const QString reason = writeTemporary(backup, *previous); !reason.isEmpty())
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
    if (previous) {
        if (const QString reason = commit(backup); !reason.isEmpty())
            return nothingChanged(reason);
    }
    if (const QString reason = commit(ini); !reason.isEmpty()) {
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
