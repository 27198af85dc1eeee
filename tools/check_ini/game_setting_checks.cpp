// The play settings of each game: its task count and its two time limits.

#include "checks.h"
#include "checker_text.h"
#include "ini_lookup.h"

namespace check_ini {
namespace {

// A value the game converts; missing and unreadable ones are reported by the
// fixed-key check.
std::optional<int> convertedValue(const Entry* entry)
{
    // A null entry and an empty value both give no number, so a result that holds a number also
    // proves that the entry is not null.
    if (!entry || entry->value.isEmpty()) return std::nullopt;
    return platform::ini::toInteger(entry->value);
}

} // namespace

void checkGameSettings(const CheckInput& input, Findings& findings)
{
    for (int game = 1; game <= 4; ++game) {
        const QString section = QStringLiteral("Game%1").arg(game);
        const Entry* repeat = readEntry(input.ini, section, QStringLiteral("Repeat"));
        // The dereference of repeat->line below relies on tasks holding a value. Repeat=0 is
        // reported here, while Repeat=1 passes.
        if (const auto tasks = convertedValue(repeat); tasks && *tasks < 1) {
            findings.push_back({Severity::Error, section, QStringLiteral("Repeat"), repeat->line,
                                CheckerText::tr("is %1, below 1: a play never ends by its tasks (the first wrong "
                                                "click ends it, a right one first makes it endless)")
                                    .arg(*tasks)});
        }

        const Entry* time1 = readEntry(input.ini, section, QStringLiteral("Time1"));
        const Entry* time2 = readEntry(input.ini, section, QStringLiteral("Time2"));
        const auto first = convertedValue(time1);
        const auto second = convertedValue(time2);
        // Both limits must be readable to be compared, and equal ones pass. With Time1=60 and
        // Time2=30 the finding sits on the line of Time1; 30 goes in as the count, which fills %n
        // and picks the plural form, and 60 fills %1.
        if (first && second && *first > *second) {
            findings.push_back({Severity::Warning, section, QStringLiteral("Time1"), time1->line,
                                CheckerText::tr("Time1 (%1) is above Time2 (%n): Result2 is never given; a play "
                                                "gets Result1 up to %n seconds and Result3 after that",
                                                "", *second)
                                    .arg(*first)});
        }
    }
}

} // namespace check_ini
