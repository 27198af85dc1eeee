/*
 * Finds values as the first match by name, ignoring case in keys, and converts them with 0 as the
 * fallback.
 */
#include "ini_lookup.h"

namespace check_ini {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const platform::ini::Section* firstSection(const platform::ini::Document& ini, const QString& name)
{
    return ini.firstSection(name);
}

const platform::ini::Entry* readEntry(const platform::ini::Document& ini, const QString& section, const QString& key)
{
    // The search stays in this one section: a key found just in a later section of the same name
    // gives nullptr.
    const platform::ini::Section* found = firstSection(ini, section);
    if (!found)
        return nullptr;
    for (const platform::ini::Entry& entry : found->entries) {
        if (sameName(entry.key, key))
            return &entry;
    }
    return nullptr;
}

int integerOf(const std::optional<QString>& value)
{
    if (!value)
        return 0;
    return platform::ini::toInteger(*value).value_or(0);
}

} // namespace check_ini
