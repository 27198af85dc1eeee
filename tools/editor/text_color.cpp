/*
 * Converts between colours and integers holding blue in the high byte and red in the low one;
 * unreadable text becomes black.
 */
#include "text_color.h"

#include "platform/ini_file.h"

namespace editor {

QColor colorFromIni(const QString& value)
{
    const quint32 bgr = quint32(platform::ini::toInteger(value).value_or(0));
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QString colorToIni(const QColor& color)
{
    // Two digits each, zero-padded: red 255, green 128, blue 0 gives "$000080FF".
    const auto hex = [](int part) { return QStringLiteral("%1").arg(part, 2, 16, QLatin1Char('0')).toUpper(); };
    return QStringLiteral("$00") + hex(color.blue()) + hex(color.green()) + hex(color.red());
}

} // namespace editor
