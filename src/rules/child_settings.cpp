/*
 * Decides which keys of Game.ini a child may override and which values they may take. One list
 * drives both sides: reading looks a key up there before it turns to the child's map, and checking
 * takes the rule for the value from the same entry.
 */
#include "rules/child_settings.h"

#include "rules/game_ini_keys.h"

#include <QCoreApplication>

namespace rules {

const QList<ChildSettingKey>& childSettingKeys()
{
    static const QList<ChildSettingKey> keys {
        {keys::kScanInterval, keys::kAccess, true},
        {keys::kScanClose, keys::kAccess},
        {keys::kSpeak, keys::kAccess},
        {keys::kSpeakNames, keys::kAccess},
        {keys::kRecordedNames, keys::kAccess},
        {QStringLiteral("Feedback"), QStringLiteral("Main")},
    };
    return keys;
}

std::optional<ChildSettingKey> childSettingKey(const QString& key)
{
    for (const ChildSettingKey& known : childSettingKeys()) {
        if (known.key.compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return known;
    }
    return std::nullopt;
}

std::optional<QString> childValue(const ChildSettings& settings, const QString& section, const QString& key)
{
    // Every read of Game.ini asks; a child without settings costs nothing.
    if (settings.isEmpty())
        return std::nullopt;
    const std::optional<ChildSettingKey> known = childSettingKey(key);
    if (!known || known->section.compare(section, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // QMap compares keys exactly, so a setting must be stored under the list's spelling: asking
    // for "speak" finds a setting stored as "Speak", but one stored as "speak" is not found.
    const auto found = settings.constFind(known->key);
    if (found == settings.constEnd())
        return std::nullopt;
    return *found;
}

// A usable value leaves `problem` untouched, so the caller can tell failure by the empty result;
// `problem` must point to a string.
QString checkedChildValue(const QString& key, const QString& value, QString* problem)
{
    const std::optional<ChildSettingKey> known = childSettingKey(key);
    if (!known) {
        QStringList names;
        for (const ChildSettingKey& each : childSettingKeys())
            names << each.key;
        *problem = QCoreApplication::translate("ChildSettings", "A child has no setting %1; the settings are %2.")
                       .arg(key, names.join(u", "));
        return {};
    }
    // toInt() gives 0 for text that is no number or does not fit an int, so without this flag such
    // text would pass as "off".
    bool isNumber = false;
    const int number = value.trimmed().toInt(&isNumber);
    if (known->milliseconds) {
        if (!isNumber || number < 0) {
            *problem = QCoreApplication::translate("ChildSettings",
                                                   "%1 is a number of milliseconds, 0 or more (0: off), not \"%2\".")
                           .arg(known->key, value);
            return {};
        }
        // Written anew from the number, so " 0500 " is kept as "500".
        return QString::number(number);
    }
    if (!isNumber || (number != 0 && number != 1)) {
        *problem =
            QCoreApplication::translate("ChildSettings", "%1 is 1 (on) or 0 (off), not \"%2\".").arg(known->key, value);
        return {};
    }
    return QString::number(number);
}

} // namespace rules
