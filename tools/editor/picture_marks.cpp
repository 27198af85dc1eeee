#include "picture_marks.h"

#include <QPainter>

namespace editor {
namespace {

QPixmap frame(QSize size, const QColor& fill)
{
    QPixmap pixmap(size);
    // A new pixmap's content is undefined, so the margin outside the frame must be cleared.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
    painter.setBrush(fill);
    // The half pixels put the one-pixel line on whole pixels: at width 100 it runs from 4.5 to
    // 95.5.
    painter.drawRoundedRect(QRectF(QPointF(4.5, 4.5), QSizeF(size) - QSizeF(9, 9)), 6, 6);
    return pixmap;
}

} // namespace

QPixmap placeholderPixmap(QSize size)
{
    return frame(size, QColor(0xee, 0xee, 0xee));
}

QPixmap brokenPixmap(QSize size)
{
    QPixmap pixmap = frame(size, QColor(0xfb, 0xea, 0xea));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc0, 0x30, 0x30), 4, Qt::SolidLine, Qt::RoundCap));
    // Insets of 35% leave the middle: at 100 by 100 the cross spans 35 to 65.
    const QRectF cross =
        QRectF(QPointF(0, 0), QSizeF(size))
            .adjusted(size.width() * 0.35, size.height() * 0.35, -size.width() * 0.35, -size.height() * 0.35);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    return pixmap;
}

} // namespace editor
