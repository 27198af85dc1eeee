/*
 * Turns the settings the journal keeps for a child into values that are looked up ahead of
 * Game.ini. Each is checked by itself, so one unusable value is logged and dropped while the
 * others still apply.
 */
#include "app/child_settings_read.h"

#include "journal/child_settings_at_start.h"
#include "journal/journal_log.h"

rules::ChildSettings readChildSettings(const journal::JournalLocation& journal, const QString& child,
                                       const QString& localFile)
{
    // The journal's writer names a journal it cannot open in the log.
    rules::ChildSettings settings;
    const QMap<QString, QString> kept = journal::childSettingsAtStart(journal, child, localFile).settings;
    for (auto setting = kept.cbegin(); setting != kept.cend(); ++setting) {
        QString problem;
        const QString value = rules::checkedChildValue(setting.key(), setting.value(), &problem);
        // An empty problem must also mean a known key, since the result of childSettingKey is
        // dereferenced untested.
        if (problem.isEmpty())
            settings.insert(rules::childSettingKey(setting.key())->key, value);
        else
            qCWarning(journalLog).noquote() << "a setting of" << child << "is left out:" << problem;
    }
    return settings;
}
