// Sections and keys the game never reads: repeated ones (only the first of a
// name counts) and ones outside the set it reads.

#include "checks.h"
#include "checker_text.h"
#include "game_ini_keys.h"
#include "ini_lookup.h"

#include <map>

namespace check_ini {
namespace {

using platform::ini::Section;

// Section and key must match in the same entry, so Repeat is known in [Game1] but not in [Main].
// Case is ignored.
bool isFixedKey(const QString& section, const QString& key)
{
    for (const auto* keys : {&fixedKeys(), &accessKeys(), &optionalGameKeys()}) {
        for (const ReadKey& known : *keys) {
            if (sameName(known.section, section) && sameName(known.key, key))
                return true;
        }
    }
    return false;
}

// True for [Main], [Access] and [Game1] to [Game4], the sections named in the three tables. The
// catalogue's sections are not among them and are recognised by their numbers instead.
bool isFixedSection(const QString& name)
{
    for (const auto* keys : {&fixedKeys(), &accessKeys(), &optionalGameKeys()}) {
        for (const ReadKey& known : *keys) {
            if (sameName(known.section, name))
                return true;
        }
    }
    return false;
}

// Why the game does not read a key of a section it reads; empty when it does.
QString unreadKeyReason(const CheckInput& input, const Section& section, const Entry& entry)
{
    const CatalogueView& catalogue = input.catalogue;
    if (isFixedSection(section.name))
        return isFixedKey(section.name, entry.key) ? QString() : CheckerText::tr("not read by the game");
    // [Category] holds the item counts, one key per category. With CategoryCount at 5,
    // Category5ItemsCount is accepted and Category7ItemsCount gets the reason that names the
    // count.
    if (sameName(section.name, QStringLiteral("Category"))) {
        const int category = numberAfter(entry.key, QStringLiteral("Category"), QStringLiteral("ItemsCount"));
        if (category < 1)
            return CheckerText::tr("not read by the game");
        if (category > catalogue.categoryCount)
            return CheckerText::tr("not read by the game: CategoryCount is %1").arg(catalogue.categoryCount);
        return {};
    }
    // What is left is a numbered category section. checkLayout() has already turned away section
    // names without a usable number or with one above CategoryCount, so the number is valid here.
    const int category = numberAfter(section.name, QStringLiteral("Category"));
    // An item has up to three kinds of key, so the endings File, Name and Sound are tried in turn
    // until one yields a number of at least 1.
    int item = numberAfter(entry.key, QStringLiteral("Item"), QStringLiteral("File"));
    if (item < 1)
        item = numberAfter(entry.key, QStringLiteral("Item"), QStringLiteral("Name"));
    if (item < 1)
        item = numberAfter(entry.key, QStringLiteral("Item"), QStringLiteral("Sound"));
    if (item < 1)
        return CheckerText::tr("not read by the game");
    // In a category of 8 items Item8File is accepted and Item9File is reported, together with the
    // key that sets the count.
    if (item > catalogue.itemCount(category)) {
        return CheckerText::tr("not read by the game: %1 is %2")
            .arg(itemsCountKey(category))
            .arg(catalogue.itemCount(category));
    }
    return {};
}

// Why the game does not read a section at all; empty when it reads it.
QString unreadSectionReason(const CheckInput& input, const Section& section)
{
    // The plain [Category] has no number, so it must be let through before the number is asked
    // for.
    if (isFixedSection(section.name) || sameName(section.name, QStringLiteral("Category")))
        return {};
    const int category = numberAfter(section.name, QStringLiteral("Category"));
    if (category < 1)
        return CheckerText::tr("section not read by the game");
    if (category > input.catalogue.categoryCount)
        return CheckerText::tr("section not read by the game: CategoryCount is %1").arg(input.catalogue.categoryCount);
    return {};
}

// NOTE: a damaged or generated file can repeat a key millions of times; past
// this many findings in one section the rest are counted in one line.
constexpr qint64 kMostKeyFindingsPerSection = 100;

// Handles the keys of one section that the game does read. The first entry of a name is judged by
// unreadKeyReason(); a later one is reported as a repeat without asking for a reason.
void checkKeys(const CheckInput& input, const Section& section, Findings& findings)
{
    std::map<QString, const Entry*> firstOfKey; // lower-case key -> entry the game reads
    qint64 reported = 0;
    qint64 untold = 0;
    for (const Entry& entry : section.entries) {
        // emplace() leaves an existing element alone, so first keeps pointing to the earliest
        // entry, whose line the warning names. Lower-casing makes Repeat and repeat the same key,
        // as in the lookup.
        const auto [first, isFirst] = firstOfKey.emplace(entry.key.toLower(), &entry);
        const QString reason = isFirst ? unreadKeyReason(input, section, entry) : QString();
        if (isFirst && reason.isEmpty())
            continue;
        // Tested before counting up, so exactly 100 are listed: 103 findings give 100 lines and
        // one summary that says 3.
        if (reported == kMostKeyFindingsPerSection) {
            ++untold;
            continue;
        }
        ++reported;
        if (isFirst) {
            findings.push_back({Severity::Note, section.name, entry.key, entry.line, reason});
            continue;
        }
        findings.push_back({Severity::Warning, section.name, entry.key, entry.line,
                            CheckerText::tr("appears again; the game reads only the first one, at line %1, so "
                                            "this value is never read")
                                .arg(first->second->line)});
    }
    // The summary stands at the section's header line, since it speaks of many keys at once.
    if (untold > 0) {
        findings.push_back({Severity::Warning,
                            section.name,
                            {},
                            section.line,
                            CheckerText::tr("%1 more keys of this section are repeated or never read by the game "
                                            "(not listed one by one)")
                                .arg(untold)});
    }
}

} // namespace

void checkLayout(const CheckInput& input, Findings& findings)
{
    // The pointers refer to sections inside the parsed document, which this function does not
    // change, so they stay valid through the loop.
    std::map<QString, const Section*> firstOfName; // lower-case name -> the section the game reads
    for (const Section& section : input.ini.sections()) {
        const auto [first, isFirst] = firstOfName.emplace(section.name.toLower(), &section);
        if (!isFirst) {
            findings.push_back({Severity::Warning,
                                section.name,
                                {},
                                section.line,
                                CheckerText::tr("a second [%1]; the game reads only the first one, at line %2, so "
                                                "the keys here are never read")
                                    .arg(section.name)
                                    .arg(first->second->line)});
            // The keys of a repeated section are not checked one by one: the warning already
            // covers them all. For the same reason an unread section gets one note and no findings
            // for its keys.
            continue;
        }
        const QString reason = unreadSectionReason(input, section);
        if (!reason.isEmpty()) {
            findings.push_back({Severity::Note, section.name, {}, section.line, reason});
            continue;
        }
        checkKeys(input, section, findings);
    }
}

} // namespace check_ini
