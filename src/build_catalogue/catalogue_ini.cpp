/*
 * Writes the catalogue part of a Game.ini, either as a new file or in place of the one an existing
 * file has. Both ways share catalogueSections for the text; merging also splits the old file with
 * iniLines, copies the lines to keep and appends the new sections. Work on existing content is
 * done on raw bytes, so text in either encoding passes through without being decoded.
 */
#include "catalogue_ini.h"

#include "catalogue/ini_text.h"
#include "platform/cp1251.h"
#include "rules/game_ini_keys.h"
#include "platform/ini_file.h"

#include <QRegularExpression>

namespace build_catalogue {
namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// The counts of all categories come first, then one section per category with a blank line before
// it. Vector positions start at 0 and the keys at 1, hence the added 1 throughout.
QString catalogueSections(const CatalogueCategories& categories, const QString& end)
{
    QString text = QStringLiteral("[Category]") + end;
    for (std::size_t c = 0; c < categories.size(); ++c)
        text += rules::keys::itemsCountKey(int(c) + 1) + QLatin1Char('=') + QString::number(categories[c].size()) + end;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        text += end + QLatin1Char('[') + rules::keys::categorySection(int(c) + 1) + QLatin1Char(']') + end;
        for (std::size_t i = 0; i < categories[c].size(); ++i) {
            text += rules::keys::itemFileKey(int(i) + 1) + QLatin1Char('=') + categories[c][i].file + end;
            text += rules::keys::itemNameKey(int(i) + 1) + QLatin1Char('=') + categories[c][i].name + end;
            if (!categories[c][i].sound.isEmpty())
                text += rules::keys::itemSoundKey(int(i) + 1) + QLatin1Char('=') + categories[c][i].sound + end;
        }
    }
    return text;
}

QByteArray categoryCountLine(const CatalogueCategories& categories, const QByteArray& end)
{
    return "CategoryCount=" + QByteArray::number(qsizetype(categories.size())) + end;
}

} // namespace

// Joining the result gives the input back: "a\r\nb" becomes "a\r\n" and "b". The last line may
// have no line end, and empty input gives no lines.
std::vector<QByteArray> iniLines(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        // CR LF is taken as one line end of two bytes; a lone CR or LF ends a line too.
        if (end < bytes.size())
            end += (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
        lines.push_back(bytes.mid(start, end - start));
        start = end;
    }
    return lines;
}

namespace {

// The name of the section a line opens, as the game reads it, in lower case;
// nullopt for any other line. The names that matter here are ASCII, so the
// raw bytes are compared.
std::optional<QByteArray> sectionName(const QByteArray& line)
{
    QByteArray withoutEnd = line;
    while (withoutEnd.endsWith('\n') || withoutEnd.endsWith('\r'))
        withoutEnd.chop(1);
    const std::optional<QByteArrayView> name = platform::ini::sectionName(withoutEnd);
    if (!name)
        return std::nullopt;
    // The name is a view into the local `withoutEnd`, so it is copied before that goes away.
    return name->toByteArray().toLower();
}

// `lowerKey` must be given in lower case. Blanks around the key do not matter: " CategoryCount =
// 5" matches "categorycount", while a comment or a header never does.
bool isKeyLine(const QByteArray& line, const QByteArray& lowerKey)
{
    const QByteArray content = line.trimmed();
    const qsizetype equals = content.indexOf('=');
    if (content.startsWith(';') || content.startsWith('[') || equals < 0)
        return false;
    return content.first(equals).trimmed().toLower() == lowerKey;
}

bool isCatalogueSection(const QByteArray& lowerName)
{
    // Matches "category" and "category12", but not "categorynames", so a section that merely
    // begins alike is kept.
    static const QRegularExpression pattern(QStringLiteral("^category[0-9]*$"));
    return pattern.match(QString::fromLatin1(lowerName)).hasMatch();
}

std::optional<QByteArray> encoded(const QString& text, bool utf8)
{
    if (utf8)
        return text.toUtf8();
    return platform::encodeCp1251(text);
}

} // namespace

std::optional<QByteArray> newGameIni(const CatalogueCategories& categories)
{
    const auto sections = platform::encodeCp1251(catalogueSections(categories, QStringLiteral("\r\n")));
    if (!sections)
        return std::nullopt;
    return "[Main]\r\n" + categoryCountLine(categories, "\r\n") + "\r\n" + *sections;
}

std::optional<QByteArray> mergedGameIni(const QByteArray& existing, const CatalogueCategories& categories)
{
    // The game reads a file with a UTF-8 mark as UTF-8, so new text follows suit.
    const bool utf8 = existing.startsWith(kUtf8Mark);
    // CR LF wins in a file with mixed line ends and where there is no LF at all, as in an empty
    // file; only a file whose LFs all stand without a CR gets LF.
    const QByteArray end = existing.contains("\r\n") || !existing.contains('\n') ? "\r\n" : "\n";
    const auto sections = encoded(catalogueSections(categories, QString::fromLatin1(end)), utf8);
    if (!sections)
        return std::nullopt;

    std::vector<QByteArray> kept;
    bool inFirstMain = false;
    bool dropping = false;
    // An index into `kept`, not into the old file, so dropped sections above [Main] do not shift
    // the place of the insertion below.
    std::optional<std::size_t> firstMainLine;
    bool countWritten = false;
    for (const QByteArray& line : iniLines(utf8 ? existing.mid(kUtf8Mark.size()) : existing)) {
        if (const auto name = sectionName(line)) {
            dropping = isCatalogueSection(*name);
            inFirstMain = !dropping && *name == "main" && !firstMainLine;
            if (inFirstMain)
                firstMainLine = kept.size();
        }
        // Drops the header and everything up to the next header, comments and blank lines
        // included. Lines before the first header are kept.
        if (dropping)
            continue;
        // Only the first CategoryCount of the first [Main] is read by the game; later ones stay as they were.
        if (inFirstMain && !countWritten && isKeyLine(line, "categorycount")) {
            kept.push_back(categoryCountLine(categories, end));
            countWritten = true;
            continue;
        }
        kept.push_back(line);
    }

    // Without this, a last line lacking its line end would run together with whatever is appended.
    if (!kept.empty() && !kept.back().endsWith('\n') && !kept.back().endsWith('\r'))
        kept.back() += end;
    if (!firstMainLine) {
        kept.insert(kept.begin(), {"[Main]" + end, categoryCountLine(categories, end), end});
    } else if (!countWritten) {
        // Goes directly below the header, where it is sure to belong to the first [Main].
        kept.insert(kept.begin() + std::ptrdiff_t(*firstMainLine) + 1, categoryCountLine(categories, end));
    }

    QByteArray merged = utf8 ? kUtf8Mark : QByteArray();
    for (const QByteArray& line : kept)
        merged += line;
    // Leaves a blank line before the new sections. It adds none where one already stands, so
    // merging again does not pile them up.
    if (!merged.isEmpty() && !merged.endsWith(end + end))
        merged += end;
    return merged + *sections;
}

QByteArray withNewGameSettings(const QByteArray& ini)
{
    catalogue::IniText text(ini);
    const QString game1 = rules::keys::gameSection(1);
    // Any value present counts as set, even 0, so a skin can keep the setting switched off.
    if (!text.value(game1, rules::keys::kSampleIsNewPicture))
        text.setValue(game1, rules::keys::kSampleIsNewPicture, QStringLiteral("1"));
    if (!text.value(rules::keys::kMain, rules::keys::kFeedback))
        text.setValue(rules::keys::kMain, rules::keys::kFeedback, QStringLiteral("1"));
    return text.bytes();
}

} // namespace build_catalogue
