/*
 * Writes optional keys into a Game.ini where they are missing, adding lines to its raw text. The
 * parsed document is used only to see what exists and where; the result is built from the lines,
 * so those present are copied unchanged.
 */
#include "new_folder_keys.h"

#include "catalogue_ini.h"

#include "platform/cp1251.h"
#include "platform/ini_file.h"

namespace build_catalogue {
namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

bool hasKey(const platform::ini::Section& section, const char* key)
{
    // Key names are compared without regard to case, so "fullscreen=1" counts as present and is
    // not overruled by a second line.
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
    return QStringLiteral("[Access]") + end + QStringLiteral("ScanClose=0") + end +
        QStringLiteral("Game1Name=Подбери по смыслу") + end + QStringLiteral("Game2Name=Найди пару") + end +
        QStringLiteral("Game3Name=Что лишнее?") + end + QStringLiteral("Game4Name=Что изменилось?") + end +
        QStringLiteral("CloseName=Выход") + end;
}

} // namespace

QByteArray withOptionalKeys(const QByteArray& ini)
{
    const bool utf8 = ini.startsWith(kUtf8Mark);
    const QByteArray end = ini.contains("\r\n") || !ini.contains('\n') ? "\r\n" : "\n";
    const platform::ini::Document document = platform::ini::Document::parse(ini);

    std::vector<QByteArray> lines = iniLines(utf8 ? ini.mid(kUtf8Mark.size()) : ini);
    // Section lines are counted from 1, so as an index from 0 this is the place right below the
    // header. Taking off the UTF-8 mark does not shift it, as the mark is no line.
    if (const auto* main = document.firstSection(QStringLiteral("Main")); main && !hasKey(*main, "FullScreen"))
        lines.insert(lines.begin() + main->line, "FullScreen=0" + end);

    QByteArray result = utf8 ? kUtf8Mark : QByteArray();
    for (const QByteArray& line : lines)
        result += line;
    // Any [Access] section, even one with few keys, is left as it is.
    if (!document.firstSection(QStringLiteral("Access"))) {
        const QString section = accessSection(QString::fromLatin1(end));
        // Puts a blank line before the section: after "A=1\r\n" one line end is enough, after an
        // unfinished "A=1" it takes two.
        if (!result.isEmpty() && !result.endsWith(end + end))
            result += result.endsWith('\n') ? end : end + end;
        result += utf8 ? section.toUtf8() : platform::encodeCp1251(section).value_or(QByteArray());
    }
    return result;
}

} // namespace build_catalogue
