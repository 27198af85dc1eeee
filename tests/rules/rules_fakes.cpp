/*
 * Two test sources that leave a trace: the table answers integer reads from a map and logs each
 * read, and the scripted generator hands out its listed draws from the front.
 */
#include "rules/rules_fakes.h"

#include "rules/game_ini_keys.h"

namespace keys = rules::keys;

TableIni::TableIni(int categories, int items)
{
    set(keys::kMain, keys::kCategoryCount, categories);
    for (int category = 1; category <= categories; ++category)
        set(keys::kCategory, keys::itemsCountKey(category), items);
}

TableIni& TableIni::set(const QString& section, const QString& key, int value)
{
    values_[section + QLatin1Char('/') + key] = value;
    return *this;
}

int TableIni::integer(const QString& section, const QString& key) const
{
    reads << section + QLatin1Char('/') + key;
    // A key that was never set reads as 0.
    return values_.value(section + QLatin1Char('/') + key, 0);
}

QString TableIni::text(const QString& section, const QString& key) const
{
    reads << section + QLatin1Char('/') + key;
    return {};
}

int ScriptedRandom::below(int n)
{
    if (draws_.empty()) {
        // ADD_FAILURE marks the test failed without stopping it, so 0 is returned and the caller
        // runs on.
        ADD_FAILURE() << "a draw below " << n << " past the script";
        return 0;
    }
    const int value = draws_.front();
    draws_.pop_front();
    EXPECT_LT(value, n) << "the script's draw is out of range";
    return value;
}
