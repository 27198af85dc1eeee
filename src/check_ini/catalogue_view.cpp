/*
 * Finds numbered keys such as Category3ItemsCount and builds from them a view of the categories
 * and their items. read() goes from the count keys to each category's section, and numberAfter()
 * decides which names belong. The result holds pointers into the parsed document, which must
 * outlive it unchanged.
 */
#include "catalogue_view.h"

#include "game_ini_keys.h"
#include "ini_lookup.h"

namespace check_ini {

int numberAfter(const QString& name, const QString& prefix, const QString& suffix)
{
    // At least one character must be left for the number, which also keeps prefix and suffix from
    // overlapping. "Category12ItemsCount" has 20 characters; less 8 and 10, the middle 2 are "12".
    if (name.size() <= prefix.size() + suffix.size())
        return 0;
    if (!name.startsWith(prefix, Qt::CaseInsensitive) || !name.endsWith(suffix, Qt::CaseInsensitive))
        return 0;
    const QString digits = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.startsWith(QLatin1Char('0')))
        return 0;
    // toInt() alone would also accept a sign, as in "+5".
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    // Too many digits for an int give 0, the same as a name that does not fit.
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok ? number : 0;
}

std::map<int, const Entry*> numberedKeys(const platform::ini::Section* section, const QString& prefix,
                                         const QString& suffix)
{
    std::map<int, const Entry*> keys;
    if (!section)
        return keys;
    for (const Entry& entry : section->entries) {
        const int number = numberAfter(entry.key, prefix, suffix);
        if (number > 0)
            keys.emplace(number, &entry); // emplace keeps the first
    }
    return keys;
}

CatalogueView CatalogueView::read(const platform::ini::Document& ini)
{
    CatalogueView view;
    view.categoryCount = integerOf(ini.value(QStringLiteral("Main"), QStringLiteral("CategoryCount")));
    const auto counts = numberedKeys(firstSection(ini, QStringLiteral("Category")), QStringLiteral("Category"),
                                     QStringLiteral("ItemsCount"));
    for (const auto& [number, entry] : counts) {
        // The map is in ascending order, so every number after this one is beyond the count too.
        if (number > view.categoryCount)
            break;
        CatalogueCategory category;
        category.countEntry = entry;
        category.itemCount = integerOf(entry->value);
        category.section = firstSection(ini, categorySection(number));
        category.files = numberedKeys(category.section, QStringLiteral("Item"), QStringLiteral("File"));
        category.names = numberedKeys(category.section, QStringLiteral("Item"), QStringLiteral("Name"));
        category.sounds = numberedKeys(category.section, QStringLiteral("Item"), QStringLiteral("Sound"));
        view.categories.emplace(number, std::move(category));
    }
    return view;
}

int CatalogueView::itemCount(int category) const
{
    const auto found = categories.find(category);
    return found == categories.end() ? 0 : found->second.itemCount;
}

} // namespace check_ini
