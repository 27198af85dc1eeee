/*
 * Pairs recordings with pictures by file name and copies a recording into the game folder under a
 * label. An empty result stands for both "no match" and "not copied", with no reason given.
 */
#include "sound_pairing.h"

#include "platform/regular_file.h"
#include "rules/sound_limits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace build_catalogue {

// Goes by the extension alone, in either case; the contents are not looked at.
bool isSoundFile(const QString& file)
{
    static const QStringList extensions = {QStringLiteral("wav"),  QStringLiteral("ogg"), QStringLiteral("oga"),
                                           QStringLiteral("opus"), QStringLiteral("mp3"), QStringLiteral("flac")};
    return extensions.contains(QFileInfo(file).suffix().toLower());
}

QString soundBeside(const QString& pictureFile, const std::vector<QString>& sounds)
{
    // Just the last extension is dropped, so cat.big.jpg matches cat.big.ogg but not cat.ogg. If
    // both cat.ogg and cat.wav are present, the one earlier in `sounds` is taken.
    const QString base = QFileInfo(pictureFile).completeBaseName();
    for (const QString& sound : sounds) {
        if (QFileInfo(sound).completeBaseName().compare(base, Qt::CaseInsensitive) == 0)
            return sound;
    }
    return {};
}

QString copySound(const QString& sound, const platform::FolderGuard& output, const QString& label, bool force)
{
    const QString name = label + QLatin1Char('.') + QFileInfo(sound).suffix().toLower();
    const QString sounds = QDir(output.folder()).filePath(QStringLiteral("Sounds"));
    if (!output.makeFolder(sounds).isEmpty())
        return {};
    const QString target = sounds + QLatin1Char('/') + name;
    // Without `force` an existing file is left alone, and the caller gets the same empty result as
    // for a failed copy.
    if (QFileInfo(target).exists() && !force)
        return {};
    // Far more than a recorded name needs (the checker warns about any above
    // its limit); a device or a pipe is never read.
    if (!output.copyFile(sound, target, 16 * rules::kLargestSoundBytes).isEmpty())
        return {};
    return QStringLiteral("Sounds\\") + name;
}

} // namespace build_catalogue
