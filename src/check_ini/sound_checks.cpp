// The optional sounds: a picture's recorded name (Item{I}Sound) and the
// sounds of a right and a wrong click. The game skips a sound it cannot play,
// so every fault here is a warning.

#include "checker_text.h"
#include "checks.h"
#include "folder_links.h"
#include "game_ini_keys.h"
#include "ini_lookup.h"

#include "config/access_settings.h"
#include "platform/path_lookup.h"
#include "platform/regular_file.h"
#include "platform/sound_probe.h"
#include "rules/sound_limits.h"

#include <QFileInfo>
#include <map>

namespace check_ini {
namespace {

// The entry is borrowed, not owned, so the input it was read from must outlive the list. The
// section is carried along because the findings name it.
struct SoundKey {
    QString section;
    const Entry* entry;
};

std::vector<SoundKey> soundKeys(const CheckInput& input)
{
    std::vector<SoundKey> keys;
    for (const QString& key : {rules::keys::kRightSound, rules::keys::kWrongSound}) {
        if (const Entry* entry = readEntry(input.ini, rules::keys::kMain, key))
            keys.push_back({rules::keys::kMain, entry});
    }
    // The keys present, never every number up to a count the file claims.
    for (const auto& [number, category] : input.catalogue.categories) {
        const QString section = categorySection(number);
        for (const auto& [item, entry] : category.sounds) {
            if (item > category.itemCount)
                break;
            keys.push_back({section, entry});
        }
    }
    return keys;
}

// The exact path is tried first, and the search that ignores case runs only when that fails. An
// empty result means that neither found a file; unlike for pictures, a match by case alone is not
// reported.
QString lookUp(const QString& written, const QString& workingFolder)
{
    const QString path = platform::absolutePicturePath(written, workingFolder);
    if (QFileInfo::exists(path))
        return path;
    if (auto match = platform::findIgnoringCase(path))
        return match->path;
    return {};
}

// What is wrong with one sound file; empty when nothing is.
QStringList soundFaults(const QString& written, const QString& path)
{
    if (path.isEmpty())
        return {CheckerText::tr("sound \"%1\" not found").arg(written)};
    // A pipe or a device would keep the player waiting: judged before it plays.
    const platform::FileRead status = platform::checkRegularFile(path, platform::kLargestGameIniBytes);
    if (!status.ok())
        return {CheckerText::tr("sound \"%1\" cannot be played: %2").arg(written, status.reason)};
    const platform::SoundProbe probe = platform::probeSound(path, rules::kLongestSoundMs + 1000);
    if (!probe.playable)
        return {CheckerText::tr("sound \"%1\" cannot be played: %2").arg(written, probe.error)};
    QStringList faults;
    const qint64 bytes = QFileInfo(path).size();
    if (bytes > rules::kLargestSoundBytes)
        faults << CheckerText::tr("sound \"%1\" is %2 KB, above 1024 KB").arg(written).arg(bytes / 1024);
    if (probe.durationMs > rules::kLongestSoundMs)
        faults << CheckerText::tr("sound \"%1\" lasts over 10 s").arg(written);
    return faults;
}

} // namespace

void checkSounds(const CheckInput& input, Findings& findings)
{
    // Keys read as 1 or 0: a value the game reads otherwise, and what it does then.
    struct Switch {
        QString section;
        QString key;
        const char* consequence;
    };
    const Switch switches[] = {
        {access_settings::section(), rules::keys::kSoundsAlways,
         QT_TRANSLATE_NOOP("CheckerText",
                           "is \"%1\": only 1 switches it on, so recordings play only where names "
                           "are spoken and their tiles chosen")},
        {access_settings::section(), rules::keys::kRecordedNames,
         QT_TRANSLATE_NOOP("CheckerText", "is \"%1\": only 0 switches it off, so the recorded names play")},
        {rules::keys::kMain, rules::keys::kFeedback,
         QT_TRANSLATE_NOOP("CheckerText",
                           "is \"%1\": only 1 (sounds and a mark) or 0 (nothing) is read, so "
                           "RightSound and WrongSound play alone")},
    };
    for (const Switch& each : switches) {
        const Entry* entry = readEntry(input.ini, each.section, each.key);
        const QString value = entry ? entry->value.trimmed() : QString();
        if (!value.isEmpty() && value != QLatin1String("0") && value != QLatin1String("1"))
            findings.push_back({Severity::Warning, each.section, entry->key, entry->line,
                                CheckerText::tr(each.consequence).arg(entry->value)});
    }
    // Many keys may name one file; each file is opened once.
    std::map<QString, QStringList> faultsOf;
    for (const SoundKey& key : soundKeys(input)) {
        const QString& written = key.entry->value;
        if (written.trimmed().isEmpty())
            continue;
        const QString path = lookUp(written.trimmed(), input.workingFolder);
        auto known = faultsOf.find(path);
        if (path.isEmpty() || known == faultsOf.end()) {
            QStringList faults = soundFaults(written, path);
            if (const std::optional<QString> target = linkOutOfFolder(path, input.workingFolder))
                faults << linkOutOfFolderMessage(written, *target);
            known = faultsOf.insert_or_assign(path, faults).first;
        }
        for (const QString& fault : known->second)
            findings.push_back({Severity::Warning, key.section, key.entry->key, key.entry->line, fault});
    }
}

} // namespace check_ini
