/*
 * Reads the categories and pictures of Game.ini into a list and writes an edited list back.
 * readCatalogue parses the text, bounds the counts by what the file holds and fills the list by
 * number, so position 0 of a vector is number 1 in the file. writeCatalogue compares two lists and
 * changes only the keys that differ, which works only if the first list is what the text holds. It
 * does not check names: nameRefusal has to be asked before a name gets that far.
 */
#include "catalogue.h"

#include "platform/cp1251.h"
#include "platform/ini_file.h"
#include "rules/game_ini_keys.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace editor {
namespace {

using platform::ini::Document;

using rules::keys::kCategory;
using rules::keys::kMain;
QString countKey(int category)
{
    return rules::keys::itemsCountKey(category);
}
QString fileKey(int item)
{
    return rules::keys::itemFileKey(item);
}
QString nameKey(int item)
{
    return rules::keys::itemNameKey(item);
}
QString soundKey(int item)
{
    return rules::keys::itemSoundKey(item);
}

// A recorded name travels with its picture; an item without one has no key.
void writeSound(IniText& text, const QString& section, int item, const QString& sound)
{
    if (sound.isEmpty())
        text.removeKey(section, soundKey(item));
    else
        text.setValue(section, soundKey(item), sound);
}

// A missing key, a text that is no number and a negative number all give 0, so the result can be
// used as a size.
int integerOr0(const std::optional<QString>& text)
{
    if (!text)
        return 0;
    return std::max(0, platform::ini::toInteger(*text).value_or(0));
}

// The largest N of the names "prefix N suffix" in `names`.
int highestNumber(const QStringList& names, const QRegularExpression& expression)
{
    // The patterns passed in capture at most six digits, so toInt cannot overflow. Category1,
    // Category4 and Main give 4; no match gives 0.
    int highest = 0;
    for (const QString& name : names) {
        const auto match = expression.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest;
}

QStringList keysOf(const Document& ini, const QString& section)
{
    const platform::ini::Section* found = ini.firstSection(section);
    if (!found)
        return {};
    QStringList keys;
    for (const auto& entry : found->entries)
        keys << entry.key;
    return keys;
}

} // namespace

// Reading and writing share this tag; with another value the names already kept in files would not
// be found.
const char* const kCategoryNameTag = "Name";

QString categorySection(int category)
{
    return rules::keys::categorySection(category);
}

Catalogue readCatalogue(const IniText& text)
{
    const Document ini = Document::parse(text.bytes());
    QStringList sectionNames;
    for (const auto& section : ini.sections())
        sectionNames << section.name;
    const QStringList countKeys = keysOf(ini, kCategory);
    static const QRegularExpression countKey(QStringLiteral("^Category([1-9][0-9]{0,5})ItemsCount$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sectionName(QStringLiteral("^Category([1-9][0-9]{0,5})$"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression itemKey(QStringLiteral("^Item([1-9][0-9]{0,5})(?:File|Name)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A category is present if it has a section or an item count. With CategoryCount=5, sections 1
    // and 4 and no higher count key, count becomes 4, and categories 2 and 3 come out empty.
    const int present = std::max(highestNumber(countKeys, countKey), highestNumber(sectionNames, sectionName));
    const int count = std::min(integerOr0(ini.value(kMain, rules::keys::kCategoryCount)), present);

    // Every section is looked up through an index of its keys, so a large
    // catalogue is read in one pass over its keys.
    Catalogue catalogue(count);
    const QHash<QString, QString> names = text.commentValues(QLatin1String(kCategoryNameTag));
    const platform::ini::SectionIndex counts(ini.firstSection(kCategory));
    for (int c = 1; c <= count; ++c) {
        CatalogueCategory& category = catalogue[c - 1];
        const QString section = categorySection(c);
        category.name = names.value(section.toCaseFolded());
        // A sound alone does not make an item present. A gap below the highest number stays as an
        // item with empty texts, so later items keep their numbers.
        const int itemsPresent = highestNumber(keysOf(ini, section), itemKey);
        const int items = std::min(integerOr0(counts.value(rules::keys::itemsCountKey(c))), itemsPresent);
        const platform::ini::SectionIndex keys(ini.firstSection(section));
        category.items.reserve(std::size_t(items));
        for (int i = 1; i <= items; ++i) {
            category.items.push_back({keys.value(fileKey(i)).value_or(QString()),
                                      keys.value(nameKey(i)).value_or(QString()),
                                      keys.value(soundKey(i)).value_or(QString())});
        }
    }
    return catalogue;
}

void writeCatalogue(IniText& text, const Catalogue& before, const Catalogue& after)
{
    const std::size_t longest = std::max(before.size(), after.size());
    for (std::size_t index = 0; index < longest; ++index) {
        const int c = int(index) + 1;
        const QString section = categorySection(c);
        if (index >= after.size()) {
            text.removeSection(section);
            text.removeKey(kCategory, countKey(c));
            continue;
        }
        const bool isNew = index >= before.size();
        // A new category is compared with an empty one, so its items all count as new.
        const CatalogueCategory empty;
        const CatalogueCategory& old = isNew ? empty : before[index];
        const CatalogueCategory& now = after[index];
        // A new category without name or items equals the empty one but still needs its count
        // written, hence the test for isNew.
        if (!isNew && old == now)
            continue;

        if (isNew || old.name != now.name)
            text.setCommentValue(section, kCategoryNameTag, now.name);
        for (std::size_t i = 0; i < now.items.size(); ++i) {
            // Tested first in the conditions below, which keeps old.items[i] from being read past
            // its end.
            const bool itemIsNew = i >= old.items.size();
            if (itemIsNew || old.items[i].file != now.items[i].file)
                text.setValue(section, fileKey(int(i) + 1), now.items[i].file);
            if (itemIsNew || old.items[i].name != now.items[i].name)
                text.setValue(section, nameKey(int(i) + 1), now.items[i].name);
            if (itemIsNew || old.items[i].sound != now.items[i].sound)
                writeSound(text, section, int(i) + 1, now.items[i].sound);
        }
        // When 5 items shrink to 3, positions 3 and 4 are cleared, numbers 4 and 5 in the file.
        for (std::size_t i = now.items.size(); i < old.items.size(); ++i) {
            text.removeKey(section, fileKey(int(i) + 1));
            text.removeKey(section, nameKey(int(i) + 1));
            text.removeKey(section, soundKey(int(i) + 1));
        }
        if (isNew || old.items.size() != now.items.size())
            text.setValue(kCategory, countKey(c), QString::number(now.items.size()));
    }
    if (before.size() != after.size())
        text.setValue(kMain, rules::keys::kCategoryCount, QString::number(after.size()));
}

QString nameRefusal(const IniText& text, const QString& name)
{
    for (const QChar c : name) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return QCoreApplication::translate("editor", "A name must fit on one line.");
    }
    if (text.isUtf8())
        return {};
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Characters beyond the first plane come as two halves; name them whole.
        const qsizetype length = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString character = name.mid(i, length);
        if (!platform::encodeCp1251(character)) {
            // é gives E9 and is padded to U+00E9; a character beyond the first plane keeps its
            // five or six digits.
            const QString code =
                QString::number(character.toUcs4().value(0), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            return QCoreApplication::translate("editor",
                                               "\"%1\" (U+%2) cannot be written in Game.ini, which holds only "
                                               "Cyrillic and Latin letters (Windows-1251).")
                .arg(character, code);
        }
        // Steps over the second half of a pair, which would otherwise be tested alone.
        i += length - 1;
    }
    return {};
}

} // namespace editor
