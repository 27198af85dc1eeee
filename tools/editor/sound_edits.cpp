// Recorded names of pictures: kept under Sounds/ in the game folder and named
// by Item{I}Sound, as undoable edits like every other.

#include "game_document.h"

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
    if (info.size() > rules::kLargestSoundBytes)
        return GameDocument::tr("\"%1\" is larger than 1 MB; a recorded name must be shorter.").arg(info.fileName());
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

// The copy's name in `sounds`, empty when it cannot be made.
QString copyIntoSounds(const QString& soundFile, const QString& stem, const QDir& sounds)
{
    const QString extension = QFileInfo(soundFile).suffix().toLower();
    const QString name = freeSoundName(sounds, stem, extension.isEmpty() ? QStringLiteral("wav") : extension);
    return QFile::copy(soundFile, sounds.filePath(name)) ? name : QString();
}

} // namespace

QString GameDocument::setItemSound(int category, int item, const QString& soundFile)
{
    if (QString refusal = refusalForEdit(); !refusal.isEmpty())
        return refusal;
    if (QString refusal = soundRefusal(soundFile); !refusal.isEmpty())
        return refusal;
    QDir sounds(folder());
    if (!sounds.mkpath(QStringLiteral("Sounds")) || !sounds.cd(QStringLiteral("Sounds")))
        return tr("Cannot create the folder Sounds in %1.").arg(folder());
    const QString stem =
        QStringLiteral("c%1_%2").arg(category + 1, 2, 10, QLatin1Char('0')).arg(item + 1, 2, 10, QLatin1Char('0'));
    const QString name = copyIntoSounds(soundFile, stem, sounds);
    if (name.isEmpty())
        return tr("Cannot copy \"%1\" into %2.").arg(QFileInfo(soundFile).fileName(), sounds.path());
    Catalogue after = catalogue_;
    CatalogueItem& changed = after.at(category).items.at(item);
    changed.sound = QStringLiteral("Sounds\\") + name;
    pushCatalogue(tr("Sound for \"%1\"").arg(changed.name), after);
    return {};
}

QString GameDocument::removeItemSound(int category, int item)
{
    if (QString refusal = refusalForEdit(); !refusal.isEmpty())
        return refusal;
    Catalogue after = catalogue_;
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
    QDir sounds(folder());
    if (!sounds.mkpath(QStringLiteral("Sounds")) || !sounds.cd(QStringLiteral("Sounds")))
        return tr("Cannot create the folder Sounds in %1.").arg(folder());
    const QString name = copyIntoSounds(soundFile, key.toLower(), sounds);
    if (name.isEmpty())
        return tr("Cannot copy \"%1\" into %2.").arg(QFileInfo(soundFile).fileName(), sounds.path());
    return setValue(rules::keys::kMain, key, QStringLiteral("Sounds\\") + name, tr("Change %1").arg(words));
}

} // namespace editor
