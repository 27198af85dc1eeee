/*
 * Converts colours between Qt and the ini file's numbers, which hold blue above green above red.
 */
#include "text_color.h"

#include "platform/ini_file.h"
#include "rules/bgr_colour.h"

namespace editor {

QColor colorFromIni(const QString& value)
{
    // Text that is no number gives black.
    const rules::Rgb rgb = rules::rgbFromBgr(platform::ini::toInteger(value).value_or(0));
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString colorToIni(const QColor& color)
{
    const auto hex = [](int part) { return QStringLiteral("%1").arg(part, 2, 16, QLatin1Char('0')).toUpper(); };
    // Red 255, green 128, blue 0 becomes $000080FF.
    return QStringLiteral("$00") + hex(color.blue()) + hex(color.green()) + hex(color.red());
}

} // namespace editor
