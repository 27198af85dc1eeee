#include "ini_document.h"

#include "generation_error.h"
#include "platform/cp1251.h"

namespace make_demo {

void IniDocument::beginSection(const QString& name)
{
    // A blank line between sections keeps the file pleasant to edit by hand.
    if (!m_lines.isEmpty())
        m_lines.append(QString());
    m_lines.append(QLatin1Char('[') + name + QLatin1Char(']'));
}

void IniDocument::setValue(const QString& key, const QString& value)
{
    m_lines.append(key + QLatin1Char('=') + value);
}

void IniDocument::setValue(const QString& key, int value)
{
    setValue(key, QString::number(value));
}

QByteArray IniDocument::toCp1251() const
{
    QByteArray bytes;
    for (const QString& line : m_lines) {
        const std::optional<QByteArray> encoded = platform::encodeCp1251(line);
        if (!encoded)
            throw GenerationError(QStringLiteral("Game.ini line has no Windows-1251 form: %1").arg(line));
        bytes += *encoded;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace make_demo
