// The composed keys of the catalogue: one count per category, a picture and a
// name per item. Runs of missing keys are reported as one finding each, so a
// count far above the keys written gives one line, not millions.

#include "checks.h"
#include "checker_text.h"
#include "game_ini_keys.h"
#include "ini_lookup.h"

#include <functional>
#include <utility>

namespace check_ini {
namespace {

using Range = std::pair<int, int>;

// The runs of numbers in 1..bound that are not in `present`.
template <typename Map> std::vector<Range> missingRuns(const Map& present, int bound)
{
    // Relies on the map being sorted by number and on numbers from 1 up. With 2 and 5 present and
    // a bound of 7, the runs are 1 to 1, 3 to 4 and 6 to 7. A bound below 1 gives no runs.
    std::vector<Range> runs;
    // Wider than int: the number after the largest count is past INT_MAX.
    long long next = 1;
    for (const auto& [number, unused] : present) {
        // Numbers past the bound are ignored. The gap before them is not lost: next still marks
        // its start, and the last step closes it at the bound.
        if (number > bound)
            break;
        if (number > next)
            runs.push_back({int(next), number - 1});
        // The sum is made in long long, since number + 1 would overflow for the largest int.
        next = number + 1LL;
    }
    if (next <= bound)
        runs.push_back({int(next), bound});
    return runs;
}

// A run of one number gives a single key, a longer one the first and last key with ".." between
// them, so the text stays short however long the run is.
QString runKeys(const Range& run, const std::function<QString(int)>& keyName)
{
    if (run.first == run.second)
        return keyName(run.first);
    return QStringLiteral("%1..%2").arg(keyName(run.first), keyName(run.second));
}

QString runText(const Range& run, const QString& one, const QString& many)
{
    return run.first == run.second ? one : many;
}

void checkItemCounts(const CheckInput& input, Findings& findings)
{
    const CatalogueView& catalogue = input.catalogue;
    for (const Range& run : missingRuns(catalogue.categories, catalogue.categoryCount)) {
        findings.push_back({Severity::Error, QStringLiteral("Category"), runKeys(run, itemsCountKey), 0,
                            runText(run,
                                    CheckerText::tr("missing: the game reads 0 items, and every game that draws this "
                                                    "category shows an error message"),
                                    CheckerText::tr("all missing: the game reads 0 items, and every game that draws "
                                                    "these categories shows an error message"))});
    }
    for (const auto& [number, category] : catalogue.categories) {
        // Never null here: CatalogueView::read() adds a category only for a count key it has
        // found.
        const Entry& entry = *category.countEntry;
        // Tested before the count, so that the message can quote the text as written. The else
        // keeps the same entry from getting a second finding.
        if (!platform::ini::toInteger(entry.value)) {
            findings.push_back({Severity::Error, QStringLiteral("Category"), entry.key, entry.line,
                                CheckerText::tr("\"%1\" is not a number the game reads (it reads 0): every game "
                                                "that draws category %2 shows an error message")
                                    .arg(entry.value)
                                    .arg(number)});
        } else if (category.itemCount < 1) {
            findings.push_back({Severity::Error, QStringLiteral("Category"), entry.key, entry.line,
                                CheckerText::tr("category %1 has %2 items: every game that draws it shows an "
                                                "error message")
                                    .arg(number)
                                    .arg(category.itemCount)});
        }
    }
}

void checkItems(int number, const CatalogueCategory& category, Findings& findings)
{
    // No items are expected, and checkItemCounts() has already reported the count itself.
    if (category.itemCount < 1)
        return;
    const QString section = categorySection(number);
    // Without the section both maps are empty, and the checks below would report all files and all
    // names as missing. One finding replaces them.
    if (!category.section) {
        findings.push_back({Severity::Error,
                            section,
                            {},
                            0,
                            CheckerText::tr("section missing: none of the %n pictures of category %1 can be "
                                            "loaded",
                                            "", category.itemCount)
                                .arg(number)});
        return;
    }
    // With 3 items and only the file of item 2 present, this gives two findings, one for item 1
    // and one for item 3.
    for (const Range& run : missingRuns(category.files, category.itemCount)) {
        findings.push_back({Severity::Error, section, runKeys(run, itemFileKey), 0,
                            runText(run,
                                    CheckerText::tr("missing: games 2 to 4 show an error message when they draw this "
                                                    "item; game 1 shows the name instead"),
                                    CheckerText::tr("all missing: games 2 to 4 show an error message when they draw "
                                                    "these items; game 1 shows the name instead"))});
    }
    // A key with an empty value is in the map, so missingRuns() does not count it as missing and
    // it is looked for separately. Items above the count are skipped.
    for (const auto& [item, entry] : category.files) {
        if (item <= category.itemCount && entry->value.isEmpty()) {
            findings.push_back({Severity::Error, section, entry->key, entry->line,
                                CheckerText::tr("empty: games 2 to 4 show an error message when they draw this "
                                                "item; game 1 shows the name instead")});
        }
    }
    // Only a note, because the name matters just when the picture cannot be loaded, whereas a
    // missing file is an error.
    for (const Range& run : missingRuns(category.names, category.itemCount)) {
        findings.push_back({Severity::Note, section, runKeys(run, itemNameKey), 0,
                            runText(run,
                                    CheckerText::tr("missing: if the picture cannot be loaded, game 1 shows an empty "
                                                    "tile instead of the name"),
                                    CheckerText::tr("all missing: if the picture cannot be loaded, game 1 shows an "
                                                    "empty tile instead of the name"))});
    }
}

} // namespace

void checkCatalogueKeys(const CheckInput& input, Findings& findings)
{
    checkItemCounts(input, findings);
    // Goes over the categories that have a count key. Those without one were covered by
    // checkItemCounts(), and their sections are not examined.
    for (const auto& [number, category] : input.catalogue.categories)
        checkItems(number, category, findings);
}

} // namespace check_ini
