#include "game_ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace editor {

GameIniFile::GameIniFile(const QString& folder)
    : folder_(QDir(folder).absolutePath())
{
}

QString GameIniFile::path() const { return QDir(folder_).filePath(QStringLiteral("Game.ini")); }

std::optional<QByteArray> GameIniFile::contentOnDisk() const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QString GameIniFile::read(QByteArray* bytes)
{
    bytes->clear();
    known_.reset();
    if (!QFileInfo::exists(path())) return {};
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    *bytes = file.readAll();
    known_ = *bytes;
    return {};
}

QString GameIniFile::writeRefusal() const
{
    const QFileInfo folder(folder_);
    if (!folder.isDir()) return QCoreApplication::translate("editor", "%1 is not a folder").arg(folder_);
    // Permission bits do not tell everything (read-only mounts, ACLs): try it.
    QTemporaryFile probe(QDir(folder_).filePath(QStringLiteral(".editor-probe-XXXXXX")));
    if (!probe.open()) return QCoreApplication::translate("editor", "the folder %1 cannot be written").arg(folder_);
    const QFileInfo file(path());
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("editor", "%1 cannot be written").arg(path());
    return {};
}

bool GameIniFile::changedOnDisk() const { return contentOnDisk() != known_; }

QString GameIniFile::write(const QByteArray& bytes)
{
    if (QFileInfo::exists(path())) {
        const QString backup = path() + QStringLiteral(".bak");
        QFile::remove(backup);
        if (!QFile::copy(path(), backup))
            return QCoreApplication::translate("editor", "cannot keep the previous file as %1").arg(backup);
    }
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    known_ = bytes;
    return {};
}

} // namespace editor
