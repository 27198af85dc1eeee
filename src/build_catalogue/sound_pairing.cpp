/*
 * Pairs pictures with recordings by file name and copies the chosen recording into the output
 * folder. The functions share no state, and a null string stands both for no match and for a
 * failed copy.
 */
#include "sound_pairing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace build_catalogue {

bool isSoundFile(const QString& file)
{
    static const QStringList extensions = {QStringLiteral("wav"),  QStringLiteral("ogg"), QStringLiteral("oga"),
                                           QStringLiteral("opus"), QStringLiteral("mp3"), QStringLiteral("flac")};
    return extensions.contains(QFileInfo(file).suffix().toLower());
}

QString soundBeside(const QString& pictureFile, const std::vector<QString>& sounds)
{
    // completeBaseName() drops only the last extension, so cat.1.jpg pairs with cat.1.ogg and not
    // with cat.ogg.
    const QString base = QFileInfo(pictureFile).completeBaseName();
    for (const QString& sound : sounds) {
        if (QFileInfo(sound).completeBaseName().compare(base, Qt::CaseInsensitive) == 0)
            return sound;
    }
    return {};
}

QString copySound(const QString& sound, const QString& outputFolder, const QString& label, bool force)
{
    const QString name = label + QLatin1Char('.') + QFileInfo(sound).suffix().toLower();
    const QDir output(outputFolder);
    if (!output.mkpath(QStringLiteral("Sounds")))
        return {};
    const QString target = output.filePath(QStringLiteral("Sounds/") + name);
    // QFile::copy() never overwrites, so an existing target must be removed first; without force
    // it makes the call fail.
    if (QFileInfo::exists(target) && (!force || !QFile::remove(target)))
        return {};
    if (!QFile::copy(sound, target))
        return {};
    return QStringLiteral("Sounds\\") + name;
}

} // namespace build_catalogue
