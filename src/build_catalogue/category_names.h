#pragma once

#include <QByteArray>
#include <QStringList>

namespace build_catalogue {

// The game has no category names; the editor keeps each one in a comment line
// ";Name=..." right below the category's header, which the game skips. This
// adds such a line below the first [Category{C}] header for each of `names`
// (C from 1), in the file's own encoding (UTF-8 after a UTF-8 mark, otherwise
// Windows-1251, leaving out what it cannot hold) and line end. Empty names get
// no line.
QByteArray withCategoryNames(const QByteArray& ini, const QStringList& names);

// A name as a Game.ini line can hold it: on one line, and in a Windows-1251
// file without the characters that code page lacks.
QString nameFitForIni(const QString& name, bool utf8);

} // namespace build_catalogue
