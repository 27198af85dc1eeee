/*
 * Adds optional settings to the bytes of a Game.ini that lacks them. The text is parsed once to
 * learn what it holds, but the additions are made among its raw lines, so the existing bytes pass
 * through untouched. What is added takes on the file's own encoding and line end.
 */
#include "new_folder_keys.h"

#include "catalogue_ini.h"

#include "platform/cp1251.h"
#include "platform/ini_file.h"
#include "rules/game_ini_keys.h"

namespace build_catalogue {
namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

bool hasKey(const platform::ini::Section& section, const char* key)
{
    for (const auto& entry : section.entries) {
        if (entry.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The names spoken when scanning or the keys reach a menu button (with
// speech on); the games are the same in every skin. Scanning leaves Close out.
QString accessSection(const QString& end)
{
    using namespace rules::keys;
    const auto line = [&end](const QString& key, const QString& value) { return key + QLatin1Char('=') + value + end; };
    return QLatin1Char('[') + kAccess + QLatin1Char(']') + end + line(kScanClose, QStringLiteral("0")) +
        line(gameNameKey(1), QStringLiteral("Подбери по смыслу")) + line(gameNameKey(2), QStringLiteral("Найди пару")) +
        line(gameNameKey(3), QStringLiteral("Что лишнее?")) + line(gameNameKey(4), QStringLiteral("Что изменилось?")) +
        line(kCloseName, QStringLiteral("Выход"));
}

} // namespace

QByteArray withOptionalKeys(const QByteArray& ini)
{
    const bool utf8 = ini.startsWith(kUtf8Mark);
    // Bare "\n" is used when the file has "\n" but no "\r\n" anywhere; a file without either, such
    // as an empty one, gets "\r\n".
    const QByteArray end = ini.contains("\r\n") || !ini.contains('\n') ? "\r\n" : "\n";
    const platform::ini::Document document = platform::ini::Document::parse(ini);

    std::vector<QByteArray> lines = iniLines(utf8 ? ini.mid(kUtf8Mark.size()) : ini);
    if (const auto* main = document.firstSection(QStringLiteral("Main")); main && !hasKey(*main, "FullScreen"))
        lines.insert(lines.begin() + main->line, "FullScreen=0" + end);

    QByteArray result = utf8 ? kUtf8Mark : QByteArray();
    for (const QByteArray& line : lines)
        result += line;
    if (!document.firstSection(rules::keys::kAccess)) {
        const QString section = accessSection(QString::fromLatin1(end));
        // Leaves one blank line before the section: text ending in "a\n" needs one more line end,
        // text ending in "a" needs two.
        if (!result.isEmpty() && !result.endsWith(end + end))
            result += result.endsWith('\n') ? end : end + end;
        result += utf8 ? section.toUtf8() : platform::encodeCp1251(section).value_or(QByteArray());
    }
    return result;
}

} // namespace build_catalogue
