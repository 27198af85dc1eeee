/*
 * Adds category names to a Game.ini as comment lines and cleans a name so that it fits on one. The
 * text is walked line by line and copied whole, with a name line put in after a matching header.
 */
#include "category_names.h"

#include "catalogue_ini.h"

#include "platform/cp1251.h"
#include "platform/ini_file.h"

#include <QSet>

namespace build_catalogue {
namespace {

QByteArray encodedName(const QString& name, bool utf8)
{
    const QString kept = nameFitForIni(name, utf8);
    return utf8 ? kept.toUtf8() : platform::encodeCp1251(kept).value_or(QByteArray());
}

// The category number C of a "[Category{C}]" header line, 0 for any other line.
int categoryHeader(const QByteArray& line)
{
    QByteArray text = line;
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    const auto name = platform::ini::sectionName(text);
    if (!name || !name->startsWith("Category") || name->size() == 8)
        return 0;
    bool number = false;
    const int category = name->sliced(8).toByteArray().toInt(&number);
    // Converting back and comparing rejects other spellings of a number, so "01" is not taken for
    // 1.
    return number && category > 0 && QByteArray::number(category) == name->sliced(8) ? category : 0;
}

} // namespace

QString nameFitForIni(const QString& name, bool utf8)
{
    QString kept;
    for (const QChar c : name) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        // A character outside the basic plane arrives as two surrogates, which Windows-1251 cannot
        // hold, so both halves are dropped.
        if (utf8 || (!c.isSurrogate() && platform::encodeCp1251(QString(c))))
            kept += c;
    }
    return kept.simplified();
}

QByteArray withCategoryNames(const QByteArray& ini, const QStringList& names)
{
    const bool utf8 = ini.startsWith("\xEF\xBB\xBF");
    QByteArray named;
    QSet<int> done;
    for (const QByteArray& line : iniLines(ini)) {
        named += line;
        const int category = categoryHeader(line);
        if (category < 1 || category > names.size() || done.contains(category))
            continue;
        // Marked even when the name turns out empty, so a repeated header never gets the name in
        // place of the first.
        done.insert(category);
        const QByteArray name = encodedName(names.at(category - 1), utf8);
        if (name.isEmpty())
            continue;
        const QByteArray end = line.endsWith("\r\n") ? "\r\n" : line.endsWith('\n') ? "\n" : "\r\n";
        // A header that ends the file without a line end needs one first, or the name would land
        // on the header's own line.
        if (!line.endsWith('\n') && !line.endsWith('\r'))
            named += end;
        named += ";Name=" + name + end;
    }
    return named;
}

} // namespace build_catalogue
