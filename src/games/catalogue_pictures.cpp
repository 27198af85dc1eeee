/*
 * Lists a catalogue's picture paths, those likeliest to be drawn first. The ini file is parsed
 * once into a document, its sections are indexed by lower-case name, and each category's section
 * is walked once to collect the usable item files. The collected pictures are then sorted and
 * repeated paths dropped. The index points into the document, which therefore has to stay alive
 * until the walk is over.
 */
#include "games/catalogue_pictures.h"

#include "platform/ini_file.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

// However large the counts a broken file claims, a catalogue is walked no
// further than this.
constexpr int kMaxCategories = 10000;
constexpr int kMaxItems = 10000;

// The three numbers are the sort key, compared in the order they stand here.
struct CataloguePicture {
    int itemsInCategory;
    int item;
    int category;
    QString path;
};

// The first section of each name, as the game's reads find them.
QHash<QString, const platform::ini::Section*> sectionsByName(const platform::ini::Document& document)
{
    QHash<QString, const platform::ini::Section*> sections;
    for (const platform::ini::Section& section : document.sections()) {
        if (!sections.contains(section.name.toLower()))
            sections.insert(section.name.toLower(), &section);
    }
    return sections;
}

// A missing key and a text that is no number both give 0, which the callers treat as an empty
// catalogue or category.
int integerValue(const platform::ini::Document& document, const QString& section, const QString& key)
{
    const auto text = document.value(section, key);
    return text ? platform::ini::toInteger(*text).value_or(0) : 0;
}

} // namespace

QStringList cataloguePicturesByLikelihood(const QString& iniPath)
{
    const std::optional<platform::ini::Document> read = platform::ini::Document::readOnTheSide(iniPath);
    if (!read)
        return {};
    const platform::ini::Document& document = *read;
    const auto sections = sectionsByName(document);

    std::vector<CataloguePicture> pictures;
    const int categories =
        std::min(integerValue(document, QStringLiteral("Main"), QStringLiteral("CategoryCount")), kMaxCategories);
    for (int category = 1; category <= categories; ++category) {
        const int items = std::min(
            integerValue(document, QStringLiteral("Category"), QStringLiteral("Category%1ItemsCount").arg(category)),
            kMaxItems);
        // The index holds lower-case names, so the name asked for must be lower-case too.
        const platform::ini::Section* section = sections.value(QStringLiteral("category%1").arg(category));
        if (items < 1 || section == nullptr)
            continue;
        // One pass over the section: the first key of a name wins.
        QSet<int> seen;
        for (const platform::ini::Entry& entry : section->entries) {
            const QString key = entry.key.toLower();
            if (!key.startsWith(QLatin1String("item")) || !key.endsWith(QLatin1String("file")))
                continue;
            // The 8 is the length of "item" and "file" together: "item12file" has 10 characters,
            // leaving the 2 digits "12". The two words cannot overlap, so the length is never
            // negative; "itemfile" leaves an empty text, which fails to convert.
            const QString digits = key.mid(4, key.size() - 8);
            bool number = false;
            const int item = digits.toInt(&number);
            // The game writes item numbers without leading zeros.
            if (!number || item < 1 || item > items || digits != QString::number(item) || seen.contains(item))
                continue;
            // Marked before the value is looked at, so an empty first entry still hides a later
            // one with the same number.
            seen.insert(item);
            if (!entry.value.trimmed().isEmpty())
                pictures.push_back({items, item, category, entry.value});
        }
    }
    // A category of 5 items comes before one of 20. If categories 3 and 4 both have 2 items, the
    // order is item 1 of 3, item 1 of 4, item 2 of 3, item 2 of 4.
    std::sort(pictures.begin(), pictures.end(), [](const CataloguePicture& a, const CataloguePicture& b) {
        return std::tie(a.itemsInCategory, a.item, a.category) < std::tie(b.itemsInCategory, b.item, b.category);
    });
    QStringList paths;
    QSet<QString> listed;
    for (const CataloguePicture& picture : pictures) {
        // A path used by several items keeps its earliest place, that of its likeliest item.
        if (!listed.contains(picture.path)) {
            listed.insert(picture.path);
            paths << picture.path;
        }
    }
    return paths;
}
