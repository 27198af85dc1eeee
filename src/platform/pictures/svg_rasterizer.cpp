/*
 * Parses the SVG bytes afresh in each call, to measure or to paint them, and answers unreadable
 * input with an empty size or null image.
 */
#include "platform/pictures/svg_rasterizer.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform::pictures {

QSizeF svgNaturalSize(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    // The view box keeps fractional sizes, which the whole-number default size cannot.
    const QRectF viewBox = renderer.viewBoxF();
    return viewBox.isValid() ? viewBox.size() : QSizeF(renderer.defaultSize());
}

QImage rasterizeSvg(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // A new QImage holds uninitialised memory, which would show through wherever nothing is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace platform::pictures
