// The play settings of each game: its task count, its two time limits and
// game 1's choice of samples.

#include "checks.h"
#include "checker_text.h"
#include "ini_lookup.h"
#include "rules/game_ini_keys.h"

namespace check_ini {
namespace {

// A value the game converts; missing and unreadable ones are reported by the
// fixed-key check.
std::optional<int> convertedValue(const Entry* entry)
{
    // The entry is tested for null first, because readEntry() gives nullptr for a key that is not
    // there. All three unusable cases end as nullopt, and the callers then skip their range
    // checks.
    if (!entry || entry->value.isEmpty())
        return std::nullopt;
    return platform::ini::toInteger(entry->value);
}

// SampleIsNewPicture is on at 1 alone; any other value plays as without it.
void checkSampleChoice(const CheckInput& input, Findings& findings)
{
    const QString section = rules::keys::gameSection(1);
    const Entry* entry = readEntry(input.ini, section, rules::keys::kSampleIsNewPicture);
    // The key is optional, so its absence is no finding.
    if (!entry)
        return;
    const auto value = platform::ini::toInteger(entry->value);
    // A number such as 2 and a text that does not convert both get past this test and are reported
    // with the same warning.
    if (value && (*value == 0 || *value == 1))
        return;
    findings.push_back({Severity::Warning, section, rules::keys::kSampleIsNewPicture, entry->line,
                        CheckerText::tr("\"%1\" is neither 1 nor 0: only 1 keeps a sample from showing the very "
                                        "picture of its answer tile, so game 1 plays as without the key")
                            .arg(entry->value)});
}

} // namespace

void checkGameSettings(const CheckInput& input, Findings& findings)
{
    for (int game = 1; game <= 4; ++game) {
        const QString section = QStringLiteral("Game%1").arg(game);
        const Entry* repeat = readEntry(input.ini, section, QStringLiteral("Repeat"));
        // A value in tasks implies that repeat is not null, so its line can be used below.
        // Repeat=0 is reported here; a missing Repeat is not, as checkFixedKeys() has already done
        // so.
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
        // Both limits must have converted, otherwise there is nothing to compare. Time1=60 with
        // Time2=40 is reported at the line of Time1; equal limits pass.
        if (first && second && *first > *second) {
            findings.push_back({Severity::Warning, section, QStringLiteral("Time1"), time1->line,
                                CheckerText::tr("Time1 (%1) is above Time2 (%n): Result2 is never given; a play "
                                                "gets Result1 up to %n seconds and Result3 after that",
                                                "", *second)
                                    .arg(*first)});
        }
    }
    // This key belongs to game 1 alone, so it is checked once, after the loop over the games.
    checkSampleChoice(input, findings);
}

} // namespace check_ini
