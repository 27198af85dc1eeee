/*
 * Stores each value under the section begun last, numbers as decimal strings, and throws when the
 * text refuses a line.
 */
#include "ini_document.h"

#include "generation_error.h"

namespace make_demo {

void IniDocument::setValue(const QString& key, const QString& value)
{
    if (!text_.setValue(section_, key, value))
        throw GenerationError(QStringLiteral("Game.ini line has no Windows-1251 form: %1=%2").arg(key, value));
}

void IniDocument::setValue(const QString& key, int value)
{
    setValue(key, QString::number(value));
}

} // namespace make_demo
