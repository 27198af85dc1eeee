// Recorded names of pictures: kept under Sounds/ in the game folder and named
// by Item{I}Sound, as undoable edits like every other.

#include "game_document.h"

#include "platform/folder_guard.h"
#include "platform/regular_file.h"
#include "platform/sound_probe.h"
#include "rules/game_ini_keys.h"
#include "rules/sound_limits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace editor {
namespace {

// Why the file cannot be a recorded name, or an empty text.
QString soundRefusal(const QString& file)
{
    const QFileInfo info(file);
    // Judged as opened, so a pipe or a device is refused before the player
    // waits on it.
    const platform::FileRead status = platform::checkRegularFile(file, rules::kLargestSoundBytes);
    if (status.problem == platform::FileRead::Problem::TooLarge)
        return GameDocument::tr("\"%1\" is larger than 1 MB; a recorded name must be shorter.").arg(info.fileName());
    if (!status.ok())
        return GameDocument::tr("\"%1\" cannot be used: %2.").arg(info.fileName(), status.reason);
    const platform::SoundProbe probe = platform::probeSound(file, rules::kLongestSoundMs + 1000);
    if (!probe.playable)
        return GameDocument::tr("\"%1\" cannot be played: %2").arg(info.fileName(), probe.error);
    if (probe.durationMs > rules::kLongestSoundMs)
        return GameDocument::tr("\"%1\" is longer than 10 seconds; a recorded name must be shorter.")
            .arg(info.fileName());
    return {};
}

// A free Latin name for a sound, e.g. Sounds/c01_03_2.ogg: a new name each
// time, so that undo can still name the file it replaced.
QString freeSoundName(const QDir& sounds, const QString& stem, const QString& extension)
{
    QString name = stem + QLatin1Char('.') + extension;
    for (int n = 2; sounds.exists(name); ++n)
        name = stem + QLatin1Char('_') + QString::number(n) + QLatin1Char('.') + extension;
    return name;
}

// A sound copied into the folder's Sounds/ under a free name made of `stem`:
// its name, or why it could not be copied.
struct SoundCopy {
    QString name;
    QString failure;
};

SoundCopy copyIntoSounds(const platform::FolderGuard& guard, const QString& folder, const QString& soundFile,
                         const QString& stem)
{
    const QDir sounds(QDir(folder).filePath(QStringLiteral("Sounds")));
    if (const QString failure = guard.makeFolder(sounds.path()); !failure.isEmpty())
        return {{}, failure};
    const QString extension = QFileInfo(soundFile).suffix().toLower();
    const QString name = freeSoundName(sounds, stem, extension.isEmpty() ? QStringLiteral("wav") : extension);
    if (const QString failure = guard.copyFile(soundFile, sounds.filePath(name), rules::kLargestSoundBytes);
        !failure.isEmpty())
        return {{},
                GameDocument::tr("Cannot copy \"%1\" into %2: %3")
                    .arg(QFileInfo(soundFile).fileName(), sounds.path(), failure)};
    return {name, {}};
}

} // namespace

QString GameDocument::setItemSound(int category, int item, const QString& soundFile)
{
    if (QString refusal = refusalForEdit(); !refusal.isEmpty())
        return refusal;
    if (QString refusal = soundRefusal(soundFile); !refusal.isEmpty())
        return refusal;
    const QString stem =
        QStringLiteral("c%1_%2").arg(category + 1, 2, 10, QLatin1Char('0')).arg(item + 1, 2, 10, QLatin1Char('0'));
    const SoundCopy copy = copyIntoSounds(file_->guard(), folder(), soundFile, stem);
    if (!copy.failure.isEmpty())
        return copy.failure;
    Catalogue after = *catalogue_;
    CatalogueItem& changed = after.at(category).items.at(item);
    changed.sound = QStringLiteral("Sounds\\") + copy.name;
    pushCatalogue(tr("Sound for \"%1\"").arg(changed.name), after);
    return {};
}

QString GameDocument::removeItemSound(int category, int item)
{
    if (QString refusal = refusalForEdit(); !refusal.isEmpty())
        return refusal;
    Catalogue after = *catalogue_;
    CatalogueItem& changed = after.at(category).items.at(item);
    if (changed.sound.isEmpty())
        return {};
    changed.sound.clear();
    pushCatalogue(tr("Remove the sound of \"%1\"").arg(changed.name), after);
    return {};
}

QString GameDocument::setAnswerSound(const QString& key, const QString& soundFile)
{
    const QString words =
        key == rules::keys::kRightSound ? tr("the sound of a right choice") : tr("the sound of a wrong choice");
    if (soundFile.isEmpty())
        return setValue(rules::keys::kMain, key, QString(), tr("Remove %1").arg(words));
    if (QString refusal = refusalForEdit(); !refusal.isEmpty())
        return refusal;
    if (QString refusal = soundRefusal(soundFile); !refusal.isEmpty())
        return refusal;
    const SoundCopy copy = copyIntoSounds(file_->guard(), folder(), soundFile, key.toLower());
    if (!copy.failure.isEmpty())
        return copy.failure;
    return setValue(rules::keys::kMain, key, QStringLiteral("Sounds\\") + copy.name, tr("Change %1").arg(words));
}

} // namespace editor
