#include "app/child_settings_read.h"

#include "journal/journal_log.h"
#include "journal/journal_reader.h"

rules::ChildSettings readChildSettings(const journal::JournalLocation& journal, const QString& child)
{
    journal::JournalReader reader(journal);
    // The journal's writer names a journal it cannot open in the log.
    if (!reader.isOpen())
        return {};
    rules::ChildSettings settings;
    const QMap<QString, QString> kept = reader.childSettingsByName(child);
    for (auto setting = kept.cbegin(); setting != kept.cend(); ++setting) {
        QString problem;
        const QString value = rules::checkedChildValue(setting.key(), setting.value(), &problem);
        if (problem.isEmpty())
            settings.insert(rules::childSettingKey(setting.key())->key, value);
        else
            qCWarning(journalLog).noquote() << "a setting of" << child << "is left out:" << problem;
    }
    return settings;
}
