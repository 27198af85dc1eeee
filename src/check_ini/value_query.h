#pragma once

#include <QByteArray>
#include <QString>

namespace check_ini {

struct ValueQuery {
    int status = 0; // 0 found, 1 missing, 2 the file cannot be read
    QString output; // "text: ..." and "integer: ..." lines, or the reason the file cannot be read
};

// One value as the game reads it, shown both as text and as the integer the
// game converts it to.
ValueQuery queryValue(const QByteArray& bytes, const QString& section, const QString& key);
ValueQuery queryValueInFile(const QString& path, const QString& section, const QString& key);

} // namespace check_ini
