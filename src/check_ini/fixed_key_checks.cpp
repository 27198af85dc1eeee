// Missing, empty and unreadable values among the keys with fixed names.

#include "checks.h"
#include "checker_text.h"
#include "game_ini_keys.h"
#include "ini_lookup.h"

namespace check_ini {

void checkFixedKeys(const CheckInput& input, Findings& findings)
{
    for (const ReadKey& key : fixedKeys()) {
        const QString consequence = consequenceOf(key);
        const Entry* entry = readEntry(input.ini, key.section, key.key);
        if (!entry) {
            findings.push_back(
                {key.whenMissing, key.section, key.key, 0, CheckerText::tr("missing: %1").arg(consequence)});
        } else if (entry->value.isEmpty()) {
            findings.push_back(
                {key.whenMissing, key.section, key.key, entry->line, CheckerText::tr("empty: %1").arg(consequence)});
        } else if (key.kind == ValueKind::Integer && !platform::ini::toInteger(entry->value)) {
            // The game does not convert such a value and reads 0, just as for a missing key.
            findings.push_back({key.whenMissing, key.section, key.key, entry->line,
                                CheckerText::tr("\"%1\" is not a number the game reads (it reads 0): %2")
                                    .arg(entry->value, consequence)});
        }
    }
}

} // namespace check_ini
