#pragma once

#include <QColor>
#include <QString>

namespace editor {

// TextColor holds red in its lowest byte, then green, then blue: $00BBGGRR.
QColor colorFromIni(const QString& value);
QString colorToIni(const QColor& color);

} // namespace editor
