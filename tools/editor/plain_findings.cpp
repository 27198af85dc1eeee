/*
 * Turns the checker's findings on a game's settings file into short lines for the editor, with a
 * severity, a tooltip text and a place to go to. plainFindings hands the work to a Wording, which
 * parses the bytes once and keeps what it learns between its passes. Findings about the
 * catalogue's size become tooltip text, because addCatalogueNeeds works those needs out anew from
 * the catalogue; the rest are worded one by one by plain. A misspelt key and the setting it leaves
 * empty are joined into one line, so the findings are looked through before the first is worded.
 */
#include "plain_findings.h"

#include "game_names.h"

#include "check_ini/checker_text.h"
#include "check_ini/game_ini_keys.h"
#include "platform/ini_file.h"
#include "rules/catalogue_needs.h"
#include "rules/game_ini_keys.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace editor {
namespace {

using check_ini::Finding;
using check_ini::Severity;
using platform::ini::Document;

// The translation context of the editor's words for findings.
struct PlainWords {
    Q_DECLARE_TR_FUNCTIONS(PlainWords)
};

// Zero stands for no match, which lets callers use the result as a condition. A number too big for
// an int also gives 0, and so does a written 0, so Category0 counts as no category. The pattern
// needs a group around the digits.
int numberIn(const QString& text, const QString& pattern)
{
    const auto match = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// A section is fixed when at least one key of either list belongs to it. Sections outside both
// lists are not searched for typos, since there is nothing to compare their keys with.
bool isFixedSection(const QString& section)
{
    for (const auto* keys : {&check_ini::fixedKeys(), &check_ini::accessKeys()}) {
        for (const check_ini::ReadKey& key : *keys) {
            if (key.section.compare(section, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// The keys keep the order of the lists, fixed ones first, and that order decides between equally
// near keys in nearestKey. An unknown section gives an empty list.
QStringList knownKeys(const QString& section)
{
    QStringList keys;
    for (const auto* list : {&check_ini::fixedKeys(), &check_ini::accessKeys()}) {
        for (const check_ini::ReadKey& key : *list) {
            if (key.section.compare(section, Qt::CaseInsensitive) == 0)
                keys << key.key;
        }
    }
    return keys;
}

// The checker's own line for the tooltip: "[Game2] Repeat (line 12): ...".
QString preciseText(const Finding& finding)
{
    QString place = finding.section.isEmpty() ? QString() : QStringLiteral("[%1]").arg(finding.section);
    if (!finding.key.isEmpty())
        place += QLatin1Char(' ') + finding.key;
    if (finding.line > 0)
        place += check_ini::CheckerText::tr(" (line %1)").arg(finding.line);
    // A finding with a key but no section would otherwise begin with the space put before the key.
    place = place.trimmed();
    return place.isEmpty() ? finding.message : place + QStringLiteral(": ") + finding.message;
}

QString lineOf(const QByteArray& bytes, int number)
{
    int current = 1;
    // The start may equal the size, so that the empty line after a final line break is counted
    // too.
    for (qsizetype start = 0; start <= bytes.size(); ++current) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (current == number)
            return QString::fromUtf8(bytes.mid(start, end - start)).trimmed();
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return {};
}

// Words for a setting of a game or the result screen, to finish "... is not set".
QString settingWords(const QString& key)
{
    // Built once with the untranslated words, which are translated at each call, so a change of
    // language still takes effect. The keys must be in lower case to match the lookup; a key
    // without an entry is returned as it was written.
    static const QHash<QString, const char*> words = {
        {QStringLiteral("info"), QT_TRANSLATE_NOOP("PlainWords", "the description")},
        {QStringLiteral("repeat"), QT_TRANSLATE_NOOP("PlainWords", "the number of tasks")},
        {QStringLiteral("time1"), QT_TRANSLATE_NOOP("PlainWords", "the time for the best result")},
        {QStringLiteral("time2"), QT_TRANSLATE_NOOP("PlainWords", "the time for the middle result")},
        {QStringLiteral("result1"), QT_TRANSLATE_NOOP("PlainWords", "the text for a fast play")},
        {QStringLiteral("result2"), QT_TRANSLATE_NOOP("PlainWords", "the text for a middle play")},
        {QStringLiteral("result3"), QT_TRANSLATE_NOOP("PlainWords", "the text for a slow play")},
        {QStringLiteral("textfont"), QT_TRANSLATE_NOOP("PlainWords", "the font of the texts")},
        {QStringLiteral("textsize"), QT_TRANSLATE_NOOP("PlainWords", "the size of the texts")},
        {QStringLiteral("textcolor"), QT_TRANSLATE_NOOP("PlainWords", "the colour of the texts")},
    };
    const auto found = words.constFind(key.toLower());
    return found == words.constEnd() ? key : PlainWords::tr(*found);
}

// "The game ..." after "Find the pair: " reads "the game ...".
QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// Goes by the key alone, whatever the section: a key with Button anywhere in it counts, but the
// background must match as a whole.
bool isSkinKey(const QString& key)
{
    return key.contains(QLatin1String("Button"), Qt::CaseInsensitive) ||
        key.compare(QLatin1String("BackGroundPicture"), Qt::CaseInsensitive) == 0;
}

// Keeps references to the catalogue and the bytes, so both must outlive the object. What it
// collects is never cleared, so one object serves one call of run.
class Wording {
public:
    Wording(const Catalogue& catalogue, const QByteArray& bytes)
        : catalogue_(catalogue), bytes_(bytes), ini_(Document::parse(bytes))
    {
    }

    std::vector<PlainFinding> run(const check_ini::Findings& findings);

private:
    QString categoryTitle(int index) const
    {
        // The index counts from 0 and the shown number from 1: an unnamed category at index 0
        // reads "Category 1".
        const QString& name = catalogue_.at(index).name;
        return name.isEmpty() ? QCoreApplication::translate("editor::GameDocument", "Category %1").arg(index + 1)
                              : name;
    }
    std::optional<QString> value(const QString& section, const QString& key) const { return ini_.value(section, key); }
    // A key that is absent and a key with an empty value both count as not set.
    bool isSet(const QString& section, const QString& key) const
    {
        return !value(section, key).value_or(QString()).isEmpty();
    }
    // Parts a wrong count from an unreadable one. The catalogue can replace a finding about a
    // wrong number, but a value that is no integer has to be reported as a fault of the file.
    bool holdsNumber(const Finding& finding) const
    {
        const auto text = value(finding.section, finding.key);
        return text && platform::ini::toInteger(*text).has_value();
    }
    // A finding about how big the catalogue is, said again from the catalogue.
    bool isSizeFinding(const Finding& finding) const
    {
        const bool count = finding.section.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0 &&
            finding.key.compare(QLatin1String("CategoryCount"), Qt::CaseInsensitive) == 0;
        const bool items = finding.section.compare(QLatin1String("Category"), Qt::CaseInsensitive) == 0 &&
            numberIn(finding.key, QStringLiteral("^Category([0-9]+)ItemsCount$")) > 0;
        return (count || items) && holdsNumber(finding);
    }
    // Wider than isSizeFinding: a section such as [Category3] counts as well, and the value need
    // not be a number. With an empty catalogue run drops these findings, as the line about adding
    // pictures takes their place.
    static bool isAboutCatalogue(const Finding& finding)
    {
        return finding.section.startsWith(QLatin1String("Category"), Qt::CaseInsensitive) ||
            finding.key.compare(QLatin1String("CategoryCount"), Qt::CaseInsensitive) == 0;
    }
    void addCatalogueNeeds();
    PlainFinding plain(const Finding& finding) const;
    QString placeWords(const Finding& finding) const;

    const Catalogue& catalogue_;
    const QByteArray& bytes_;
    Document ini_;
    QHash<QString, QStringList> sizeDetails_; // lower-case key -> the checker's lines
    // Keys that a misspelt key most likely means: "section/key" in lower case.
    QSet<QString> misspelt_;
    // Findings about an unset key that a misspelt one probably meant, stored under the same
    // "section/key". It must be complete before plain is first called, since plain looks up the
    // missing key here.
    QHash<QString, Finding> missingForMisspelt_;
    std::vector<PlainFinding> plain_;
};

// Goes through the findings in separate passes, because the one about a missing key may stand
// before or after the one about its misspelling. The note for an empty catalogue is put in after
// the sort, so it stays on top even of errors.
std::vector<PlainFinding> Wording::run(const check_ini::Findings& findings)
{
    // Points into the caller's findings, which stay in place during the call.
    std::vector<const Finding*> rest;
    for (const Finding& finding : findings) {
        if (isSizeFinding(finding)) {
            sizeDetails_[finding.key.toLower()] << preciseText(finding);
        } else if (!(catalogue_.empty() && isAboutCatalogue(finding))) {
            rest.push_back(&finding);
        }
        // A key the game does not read, close to one it reads: a typo.
        if (finding.line > 0 && !finding.key.isEmpty() && isFixedSection(finding.section)) {
            // Repaet in a section that knows Repeat is one swap away, so "section/repeat" is
            // noted. A key the game does read gets no suggestion, whatever else the finding says
            // about it.
            const QStringList known = knownKeys(finding.section);
            const bool isKnown = std::any_of(known.begin(), known.end(), [&](const QString& key) {
                return key.compare(finding.key, Qt::CaseInsensitive) == 0;
            });
            const QString suggested = isKnown ? QString() : nearestKey(finding.key, known);
            if (!suggested.isEmpty())
                misspelt_.insert((finding.section + QLatin1Char('/') + suggested).toLower());
        }
    }
    for (const Finding* finding : rest) {
        const QString place = (finding->section + QLatin1Char('/') + finding->key).toLower();
        // A key that has a value is not missing, so a finding about that value keeps its own line.
        if (misspelt_.contains(place) && !isSet(finding->section, finding->key))
            missingForMisspelt_.insert(place, *finding);
    }

    // Goes in before the file's own findings, so that after the stable sort the needs of the
    // catalogue lead among lines of equal severity.
    if (!catalogue_.empty())
        addCatalogueNeeds();
    for (const Finding* finding : rest) {
        const QString place = (finding->section + QLatin1Char('/') + finding->key).toLower();
        if (missingForMisspelt_.contains(place))
            continue; // said with the misspelt key
        plain_.push_back(plain(*finding));
    }
    // The worst first, keeping the checker's order within each kind.
    std::stable_sort(plain_.begin(), plain_.end(),
                     [](const PlainFinding& a, const PlainFinding& b) { return int(a.severity) < int(b.severity); });
    // A game without pictures is not faulty, only new: first say how to begin.
    if (catalogue_.empty())
        plain_.insert(plain_.begin(),
                      {Severity::Note, PlainWords::tr("Add pictures: drag folders of photos here"), {}, {}});
    return plain_;
}

namespace {

// How rarely a board of find the pair fails for a category of few pictures,
// in the checker's terms: a share of boards, or one board in so many.
QString rareShortageText(const QString& title, int pictures, double chance)
{
    // A chance of 0.034 reads "about 3.4%", while 0.004 would round to a tiny percentage and reads
    // "1 board in 250" instead. The chance must be above 0, since the second form divides by it.
    if (chance >= 0.01)
        return PlainWords::tr("Category \"%1\" has %n picture(s): about %3% of the boards of \"%2\" show an error "
                              "message instead; 8 pictures avoid that",
                              nullptr, pictures)
            .arg(title, gameName(2), QLocale().toString(chance * 100, 'g', 2));
    return PlainWords::tr("Category \"%1\" has %n picture(s): about 1 board in %3 of \"%2\" shows an error "
                          "message instead; 8 pictures avoid that",
                          nullptr, pictures)
        .arg(title, gameName(2), QLocale().toString(qlonglong(std::llround(1 / chance))));
}

} // namespace

// Adds an error for each game that needs more categories than there are, then at most one finding
// per category, for the first need it falls short of. The counts come from the catalogue; the
// checker's lines serve only as tooltips.
void Wording::addCatalogueNeeds()
{
    // Each game that lacks categories shows these same lines. If the checker had nothing to say
    // about the count, the tooltip is empty.
    const QString countDetails = sizeDetails_.value(QStringLiteral("categorycount")).join(QLatin1Char('\n'));
    const int count = int(catalogue_.size());
    for (int game = 1; game <= 4; ++game) {
        const rules::GameNeeds& need = rules::gameNeeds(game);
        if (count >= need.categories)
            continue;
        // tr fills in %n itself and picks the plural form. The first arg then takes the lowest
        // marker, %1, and the second takes %2, so the order of the two calls matters.
        plain_.push_back(
            {Severity::Error,
             PlainWords::tr("\"%2\" needs %n categories; there are %1: add folders of photos", nullptr, need.categories)
                 .arg(count)
                 .arg(gameName(game)),
             countDetails,
             {}});
    }
    for (int c = 0; c < count; ++c) {
        const int pictures = int(catalogue_[c].items.size());
        // The index counts from 0 and the keys from 1: c = 0 looks up category1itemscount, in
        // lower case as run stored it.
        const QString details =
            sizeDetails_.value(QStringLiteral("category%1itemscount").arg(c + 1)).join(QLatin1Char('\n'));
        FindingTarget target {FindingTarget::Place::Category, c, -1, QStringLiteral("Category"), {}};
        const QString title = categoryTitle(c);
        if (pictures == 0) {
            plain_.push_back({Severity::Error,
                              PlainWords::tr("Category \"%1\" has no pictures: drag photos onto it").arg(title),
                              details, target});
        } else if (pictures < rules::gameNeeds(3).itemsInEveryCategory) {
            // The 3 in this text and the 8 in the texts below are written out, while the tests
            // take their limits from the rules, so the two have to be changed together.
            plain_.push_back(
                {Severity::Error,
                 PlainWords::tr("Category \"%1\" has %n picture(s): \"%2\" needs at least 3", nullptr, pictures)
                     .arg(title, gameName(3)),
                 details, target});
        } else if (pictures < rules::gameNeeds(2).picturesDrawnIndependently) {
            // With one category every board of find the pair fails; with more,
            // only some: as many as the checker reckons, and a rare one is
            // worth knowing, not a problem.
            const double chance = rules::pairBoardShortageChance(count, pictures);
            // A chance of 0.25 gives a warning and 0.05 a note saying "about 5%". Only a chance of
            // practically 1 is an error; the 1e-12 leaves room for rounding in the calculation.
            if (chance >= 0.1) {
                plain_.push_back(
                    {chance >= 1 - 1e-12 ? Severity::Error : Severity::Warning,
                     PlainWords::tr("Category \"%1\" has %n picture(s): \"%2\" is better with 8", nullptr, pictures)
                         .arg(title, gameName(2)),
                     details, target});
            } else {
                plain_.push_back({Severity::Note, rareShortageText(title, pictures, chance), details, target});
            }
        }
    }
}

// Tries the most telling name first and ends with the bare "[section] key". For [Category2]
// Item3File it looks at items[2] of catalogue_[1]. A picture that is unnamed or out of range falls
// back to its category, and a category beyond the catalogue falls through to the later forms.
QString Wording::placeWords(const Finding& finding) const
{
    if (const int game = numberIn(finding.section, QStringLiteral("^Game([1-4])$")))
        return PlainWords::tr("\"%1\"").arg(gameName(game));
    if (const int category = numberIn(finding.section, QStringLiteral("^Category([0-9]+)$"));
        category > 0 && category <= int(catalogue_.size())) {
        const int item = numberIn(finding.key, QStringLiteral("^Item([0-9]+)(File|Name)$"));
        const auto& items = catalogue_[category - 1].items;
        if (item > 0 && item <= int(items.size()) && !items[item - 1].name.isEmpty())
            return PlainWords::tr("\"%1\" in \"%2\"").arg(items[item - 1].name, categoryTitle(category - 1));
        return PlainWords::tr("Category \"%1\"").arg(categoryTitle(category - 1));
    }
    if (isSkinKey(finding.key))
        return skinKeyTitle(finding.key);
    QString place = finding.section.isEmpty() ? QString() : QStringLiteral("[%1]").arg(finding.section);
    if (!finding.key.isEmpty())
        place += QLatin1Char(' ') + finding.key;
    return place.trimmed();
}

// Starts from the checker's severity, report and target, and lets the first fitting branch choose
// the text. The branches overlap, so their order matters: a key in the wrong encoding or misspelt
// is dealt with before its value is considered.
PlainFinding Wording::plain(const Finding& finding) const
{
    PlainFinding result {finding.severity, {}, preciseText(finding), targetOf(finding)};
    const QString place = placeWords(finding);
    const int game = numberIn(finding.section, QStringLiteral("^Game([1-4])$"));
    const bool fixedSection = isFixedSection(finding.section);
    const QStringList known = fixedSection ? knownKeys(finding.section) : QStringList();
    const bool knownKey = std::any_of(known.begin(), known.end(), [&](const QString& key) {
        return key.compare(finding.key, Qt::CaseInsensitive) == 0;
    });

    // Recognised by its message alone, so the text here must equal the checker's letter for letter
    // and be translated in the same context. If the checker's wording changes, this branch no
    // longer matches.
    if (finding.line > 0 &&
        finding.message ==
            check_ini::CheckerText::tr("this text looks like UTF-8; save the file in Windows-1251 "
                                       "(the game would show wrong letters)")) {
        // The line number goes in first and the file's own text last, so that a percent sign with
        // a digit in that text is not taken for a marker.
        result.text =
            PlainWords::tr("Line %1 is in UTF-8, so the game shows wrong letters instead of \"%2\": save the file in "
                           "Windows-1251")
                .arg(finding.line)
                .arg(lineOf(bytes_, finding.line));
    } else if (fixedSection && !knownKey && finding.line > 0 && !finding.key.isEmpty()) {
        // The same search over the same keys as in run, so the place built from it matches the one
        // run stored.
        const QString suggested = nearestKey(finding.key, known);
        const QString missingPlace = (finding.section + QLatin1Char('/') + suggested).toLower();
        if (suggested.isEmpty()) {
            result.text = PlainWords::tr("The game does not read \"%1\"").arg(finding.key);
        } else if (const auto missing = missingForMisspelt_.constFind(missingPlace);
                   missing != missingForMisspelt_.constEnd()) {
            // The joined line weighs as much as the missing key does, because the typo is what
            // leaves it unset. The tooltip then holds both reports, the typo's first.
            result.severity = missing->severity;
            result.details += QLatin1Char('\n') + preciseText(*missing);
            result.text = PlainWords::tr("The game does not read \"%1\", and %2 is missing: did you mean %2?")
                              .arg(finding.key, suggested);
        } else {
            result.text = PlainWords::tr("The game does not read \"%1\": did you mean %2?").arg(finding.key, suggested);
        }
        if (!suggested.isEmpty())
            result.target.key = suggested; // its field is the one to fill in
        if (game)
            result.text = place + QStringLiteral(": ") + lowerFirst(result.text);
    } else if (fixedSection && knownKey && !isSet(finding.section, finding.key) && !isSkinKey(finding.key)) {
        // Reached when a key the game reads is absent or empty. A key with a value goes on to the
        // branches below, where the checker's message says what is wrong with it.
        result.text =
            PlainWords::tr("%1 is not set: fill it in on the Game settings tab").arg(settingWords(finding.key));
        if (game)
            result.text = place + QStringLiteral(": ") + lowerFirst(result.text);
    } else if (isSkinKey(finding.key) && finding.severity == Severity::Error) {
        // An unset skin key with an error comes here too, because the branch above leaves skin
        // keys out: its advice names another tab.
        result.text =
            PlainWords::tr("A picture of the look cannot be shown (%1): choose another on the Skin tab").arg(place);
    } else if (finding.severity == Severity::Error && finding.section.startsWith(QLatin1String("Category")) &&
               result.target.place == FindingTarget::Place::Item &&
               !value(finding.section, finding.key).value_or(QString()).isEmpty()) {
        // Only for an item whose key has a value. With an empty one there is no photo to replace,
        // so the checker's message is shown instead.
        result.text = PlainWords::tr("The photo %1 cannot be shown: replace or delete it").arg(place);
    } else {
        // For everything without words of its own: the checker's message stays as it is, with the
        // place in front if there is one.
        result.text = place.isEmpty() ? finding.message : place + QStringLiteral(": ") + finding.message;
    }
    return result;
}

// Compares letters exactly as given, so nearestKey puts both texts in lower case first. If one
// text is empty, the result is the length of the other.
int distance(const QString& a, const QString& b)
{
    // Optimal string alignment: a swap of two letters counts as one change.
    const int n = int(a.size());
    const int m = int(b.size());
    // d[i][j] is the fewest changes that turn the first i letters of a into the first j letters of
    // b. Row 0 is pure insertion and column 0 pure deletion, and each other cell needs the ones
    // above and to the left filled first.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (int i = 0; i <= n; ++i)
        d[i][0] = i;
    for (int j = 0; j <= m; ++j)
        d[0][j] = j;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // For repaet and repeat, d[3][3] is 0 after "rep"; at i = j = 5 the letters "ae" and
            // "ea" cross, so the cell becomes 1 instead of 2. Both indices must be above 1, as the
            // test looks two letters back.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

} // namespace

// The indices come straight from the numbers in the names, less one: [Category2] Item3File gives
// category 1 and item 2. They are not compared with a catalogue here, so they may lie beyond its
// end.
FindingTarget targetOf(const Finding& finding)
{
    FindingTarget target;
    target.section = finding.section;
    target.key = finding.key;
    if (const int category = numberIn(finding.section, QStringLiteral("^Category([0-9]+)$"))) {
        target.place = FindingTarget::Place::Category;
        target.category = category - 1;
        // Another key of the section leaves the category as a whole as the target, with item at
        // -1.
        if (const int item = numberIn(finding.key, QStringLiteral("^Item([0-9]+)(File|Name)$"))) {
            target.place = FindingTarget::Place::Item;
            target.item = item - 1;
        }
    } else if (const int category = numberIn(finding.key, QStringLiteral("^Category([0-9]+)ItemsCount$"))) {
        // Such a key carries the category's number itself, so the section is not looked at.
        target.place = FindingTarget::Place::Category;
        target.category = category - 1;
    } else if (isSkinKey(finding.key)) {
        // Tested before the game settings, so that a button's picture in a Game section leads to
        // the skin.
        target.place = FindingTarget::Place::Skin;
    } else if (finding.section.startsWith(QLatin1String("Game"), Qt::CaseInsensitive) ||
               finding.section.compare(rules::keys::kAccess, Qt::CaseInsensitive) == 0 ||
               QRegularExpression(QStringLiteral("^(Result|Text)"), QRegularExpression::CaseInsensitiveOption)
                   .match(finding.key)
                   .hasMatch()) {
        target.place = FindingTarget::Place::GameSettings;
    }
    // If no test fits, the place stays None, but the section and key are still filled in.
    return target;
}

// The limit grows with the written word: none below 3 letters, one change for 3 to 5, two from 6
// on. Tme1 has 4 letters and is one change from Time1, so it is accepted; Tme has 3 and is two
// changes away, so it is not.
QString nearestKey(const QString& written, const QStringList& known)
{
    QString best;
    // One more than the largest distance allowed, so that with no near key the test at the end
    // fails. The strict comparison below keeps the first of equally near keys.
    int bestDistance = 3;
    for (const QString& key : known) {
        const int d = distance(written.toLower(), key.toLower());
        if (d < bestDistance) {
            bestDistance = d;
            best = key;
        }
    }
    // Two changes in a short word make it another word.
    return bestDistance <= std::min(2, int(written.size()) / 3) ? best : QString();
}

std::vector<PlainFinding> plainFindings(const check_ini::Findings& findings, const Catalogue& catalogue,
                                        const QByteArray& bytes)
{
    // The temporary lives until run has returned its result, and a fresh one for each call means
    // nothing is carried over from earlier findings.
    return Wording(catalogue, bytes).run(findings);
}

} // namespace editor
