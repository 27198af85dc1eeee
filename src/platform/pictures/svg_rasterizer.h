#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>

namespace platform::pictures {

// The size an SVG document declares for itself, or an empty size.
QSizeF svgNaturalSize(const QByteArray& svg);

// Draws an SVG document over a transparent image of `size` with Qt's SVG
// renderer. Returns a null image when Qt cannot read the document.
QImage rasterizeSvg(const QByteArray& svg, QSize size);

} // namespace platform::pictures
