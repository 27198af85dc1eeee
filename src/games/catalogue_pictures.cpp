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

int integerValue(const platform::ini::IndexedFile& document, const QString& section, const QString& key)
{
    const auto text = document.value(section, key);
    return text ? platform::ini::toInteger(*text).value_or(0) : 0;
}

} // namespace

QStringList cataloguePicturesByLikelihood(const QString& iniPath)
{
    // The file with an index of its sections, at little more than its size.
    const std::optional<platform::ini::IndexedFile> read = platform::ini::IndexedFile::readOnTheSide(iniPath);
    if (!read)
        return {};
    const platform::ini::IndexedFile& document = *read;
    // Every count in one pass over [Category]; the first key of a name wins.
    QHash<QString, int> counts;
    document.forEachEntry(QStringLiteral("Category"), [&](const QString& key, const QString& value) {
        const QString name = key.toLower();
        if (!counts.contains(name))
            counts.insert(name, platform::ini::toInteger(value).value_or(0));
    });

    std::vector<CataloguePicture> pictures;
    const int categories =
        std::min(integerValue(document, QStringLiteral("Main"), QStringLiteral("CategoryCount")), kMaxCategories);
    for (int category = 1; category <= categories; ++category) {
        const int items = std::min(counts.value(QStringLiteral("category%1itemscount").arg(category)), kMaxItems);
        if (items < 1)
            continue;
        // One pass over the section: the first key of a name wins.
        QSet<int> seen;
        document.forEachEntry(
            QStringLiteral("Category%1").arg(category), [&](const QString& name, const QString& value) {
                const QString key = name.toLower();
                if (!key.startsWith(QLatin1String("item")) || !key.endsWith(QLatin1String("file")))
                    return;
                const QString digits = key.mid(4, key.size() - 8);
                bool number = false;
                const int item = digits.toInt(&number);
                // The game writes item numbers without leading zeros.
                if (!number || item < 1 || item > items || digits != QString::number(item) || seen.contains(item))
                    return;
                seen.insert(item);
                if (!value.trimmed().isEmpty())
                    pictures.push_back({items, item, category, value});
            });
    }
    std::sort(pictures.begin(), pictures.end(), [](const CataloguePicture& a, const CataloguePicture& b) {
        return std::tie(a.itemsInCategory, a.item, a.category) < std::tie(b.itemsInCategory, b.item, b.category);
    });
    QStringList paths;
    QSet<QString> listed;
    for (const CataloguePicture& picture : pictures) {
        if (!listed.contains(picture.path)) {
            listed.insert(picture.path);
            paths << picture.path;
        }
    }
    return paths;
}
