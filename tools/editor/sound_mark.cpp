/*
 * Paints a speaker on a light round badge in the top right corner of a copy, leaving the caller's
 * thumbnail as it was.
 */
#include "sound_mark.h"

#include <QPainter>
#include <QPainterPath>

namespace editor {

QPixmap withSpeakerMark(const QPixmap& thumbnail)
{
    QPixmap marked = thumbnail;
    QPainter painter(&marked);
    painter.setRenderHint(QPainter::Antialiasing);
    // Sizes are worked out in device pixels, then divided by the ratio because the painter uses
    // logical ones. A 160 by 120 pixmap at ratio 1 gets a badge of 30 at x = 128; at ratio 2 it is
    // 15 at x = 63. The minimum of 14 keeps it legible on small thumbnails.
    const qreal side = std::max<qreal>(14, std::min(marked.width(), marked.height()) / 4.0) / marked.devicePixelRatio();
    const QRectF badge(marked.width() / marked.devicePixelRatio() - side - 2, 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(badge);
    // A speaker: a box and a cone, and one sound wave.
    const qreal u = side / 10;
    // The shape is laid out on a grid of 10 by 10 units from the badge's corner, so it scales with
    // the badge.
    const QPointF o = badge.topLeft();
    QPainterPath speaker;
    speaker.moveTo(o + QPointF(2 * u, 4 * u));
    speaker.lineTo(o + QPointF(3.5 * u, 4 * u));
    speaker.lineTo(o + QPointF(5.5 * u, 2.5 * u));
    speaker.lineTo(o + QPointF(5.5 * u, 7.5 * u));
    speaker.lineTo(o + QPointF(3.5 * u, 6 * u));
    speaker.lineTo(o + QPointF(2 * u, 6 * u));
    speaker.closeSubpath();
    painter.setBrush(QColor(30, 30, 30));
    painter.drawPath(speaker);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 30, 30), std::max<qreal>(1, u * 0.8)));
    // Qt counts angles in sixteenths of a degree: the arc runs from -60 to +60 degrees, bulging
    // right, away from the cone.
    painter.drawArc(QRectF(o + QPointF(4 * u, 3 * u), QSizeF(4 * u, 4 * u)), -60 * 16, 120 * 16);
    return marked;
}

} // namespace editor
