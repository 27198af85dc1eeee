// What each game needs of the catalogue to draw its boards.

#include "checker_text.h"
#include "checks.h"
#include "game_ini_keys.h"
#include "rules/catalogue_needs.h"

#include <cmath>

namespace check_ini {
namespace {

// A board of game 2 draws the categories of its eight pictures independently.
const int kPairBoardPictures = rules::gameNeeds(2).picturesDrawnIndependently;

// The games' names as the report writes them, by game number.
const char* const kTitles[] = {
    QT_TRANSLATE_NOOP("CheckerText", "match the category"),
    QT_TRANSLATE_NOOP("CheckerText", "find the pair"),
    QT_TRANSLATE_NOOP("CheckerText", "odd one out"),
    QT_TRANSLATE_NOOP("CheckerText", "what changed"),
};

// Compares the catalogue's category count with what one game needs and adds at most one finding.
// The checks for games 2 and 3 go on to single categories whatever the outcome, so one catalogue
// can give both kinds of finding.
void needCategories(const CheckInput& input, int game, Findings& findings)
{
    const int needed = rules::gameNeeds(game).categories;
    // The table starts at game 1, so game must be 1 to 4. It holds untranslated text, which is why
    // tr() runs on it below.
    const char* const title = kTitles[game - 1];
    const int count = input.catalogue.categoryCount;
    if (count >= needed)
        return;
    // %n takes the needed number and picks the plural form; the arg() calls then fill %1 to %3 in
    // order.
    findings.push_back({Severity::Error, QStringLiteral("Main"), QStringLiteral("CategoryCount"), 0,
                        CheckerText::tr("game %1 (%2) needs at least %n categories; the catalogue has %3, so the game "
                                        "shows an error message instead of a board",
                                        "", needed)
                            .arg(game)
                            .arg(CheckerText::tr(title))
                            .arg(count)});
}

// Writes a chance as a percentage of two significant digits, or below 1% as one board in so many:
// 0.25 gives 25%, 0.004 gives 1 board in 250. The chance must be above zero because the second
// form divides by it.
QString chanceText(double chance)
{
    if (chance >= 0.01)
        return CheckerText::tr("on about %1% of boards").arg(chance * 100, 0, 'g', 2);
    return CheckerText::tr("on about 1 board in %1").arg(std::llround(1 / chance));
}

// Each text starts with a space, since the message puts it straight after a word.
QString frequencyText(double chance)
{
    // The margin absorbs rounding in the computed chance. checkPairGame uses the same limit, so
    // this wording and the Error severity go together.
    if (chance >= 1 - 1e-12)
        return CheckerText::tr(" (every board: the catalogue has one category)");
    if (chance < 0.1)
        return CheckerText::tr(" (occasionally, %1)").arg(chanceText(chance));
    return CheckerText::tr(" (often, %1)").arg(chanceText(chance));
}

void checkPairGame(const CheckInput& input, Findings& findings)
{
    const CatalogueView& catalogue = input.catalogue;
    needCategories(input, 2, findings);
    for (const auto& [number, category] : catalogue.categories) {
        // With as many items as a board has pictures, a category suffices even if every draw lands
        // on it.
        if (category.itemCount < 1 || category.itemCount >= kPairBoardPictures)
            continue;
        const double chance = rules::pairBoardShortageChance(catalogue.categoryCount, category.itemCount);
        const bool always = chance >= 1 - 1e-12;
        findings.push_back(
            {always ? Severity::Error : Severity::Warning, QStringLiteral("Category"), category.countEntry->key,
             category.countEntry->line,
             CheckerText::tr("game 2 (find the pair) draws the categories of a board's 8 pictures independently, "
                             "and category %1 has only %n items: a board that draws it more often than that shows an "
                             "error message%2; give it at least 8 items",
                             "", category.itemCount)
                 .arg(number)
                 .arg(frequencyText(chance))});
    }
}

void checkOddOneOutGame(const CheckInput& input, Findings& findings)
{
    needCategories(input, 3, findings);
    // No chance is weighed here: one category with too few items is an error however many others
    // there are.
    const int needed = rules::gameNeeds(3).itemsInEveryCategory;
    for (const auto& [number, category] : input.catalogue.categories) {
        // A count below 1 is already an error for every game.
        if (category.itemCount < 1 || category.itemCount >= needed)
            continue;
        findings.push_back({Severity::Error, QStringLiteral("Category"), category.countEntry->key,
                            category.countEntry->line,
                            CheckerText::tr("game 3 (odd one out) needs at least 3 items in every category; "
                                            "category %1 has %2, so the game shows an error message")
                                .arg(number)
                                .arg(category.itemCount)});
    }
}

} // namespace

// Games 1 and 4 are checked for their number of categories alone; findings come in game order.
void checkGameNeeds(const CheckInput& input, Findings& findings)
{
    needCategories(input, 1, findings);
    checkPairGame(input, findings);
    checkOddOneOutGame(input, findings);
    needCategories(input, 4, findings);
}

} // namespace check_ini
