/*
 * Keeps a picture of the chosen tile and paints it, with the decoration for right or wrong on top,
 * as a child covering the tile. showOver() stores the picture and the outcome that paintEvent()
 * reads. Frames and tick are sized from the tile's shorter side, so they scale with it.
 */
#include "ui/answer_mark.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

AnswerMark::AnswerMark()
{
    setObjectName(QStringLiteral("answerMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void AnswerMark::showOver(QWidget& tile, bool right)
{
    right_ = right;
    hide(); // the tile's own look, without the last mark
    chosen_ = tile.grab();
    // Changing the parent hides a widget, so show() has to come after this.
    if (parentWidget() != &tile)
        setParent(&tile);
    setGeometry(tile.rect());
    raise();
    show();
    update();
}

void AnswerMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(rect(), chosen_);
    if (right_)
        paintRight(painter);
    else
        paintWrong(painter);
}

void AnswerMark::paintRight(QPainter& painter)
{
    const qreal side = std::min(width(), height());
    // A side of 200 gives a band of 12; below about 67 the minimum of 4 holds.
    const qreal band = std::max(4.0, side * 0.06);
    // A pen is centred on its path, so half the band is taken off each edge to keep the stroke
    // inside the widget.
    const QRectF inner = QRectF(rect()).adjusted(band / 2, band / 2, -band / 2, -band / 2);
    painter.setPen(QPen(QColor(40, 170, 70), band));
    painter.drawRoundedRect(inner, band * 2, band * 2);

    // A tick in a white disc at the middle, large enough to be seen at a
    // glance, small enough to leave the picture recognisable.
    const qreal radius = side * 0.22;
    const QPointF centre = QRectF(rect()).center();
    painter.setPen(QPen(QColor(40, 170, 70), band * 0.6));
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawEllipse(centre, radius, radius);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-radius * 0.5, 0));
    tick.lineTo(centre + QPointF(-radius * 0.12, radius * 0.4));
    tick.lineTo(centre + QPointF(radius * 0.55, -radius * 0.42));
    // Without this the open path of the tick would be filled with the disc's white.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 170, 70), radius * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
}

void AnswerMark::paintWrong(QPainter& painter)
{
    const qreal side = std::min(width(), height());
    const qreal band = std::max(3.0, side * 0.04);
    painter.fillRect(rect(), QColor(235, 235, 240, 110));
    const QRectF inner = QRectF(rect()).adjusted(band / 2, band / 2, -band / 2, -band / 2);
    painter.setPen(QPen(QColor(120, 130, 150, 200), band));
    painter.drawRoundedRect(inner, band * 2, band * 2);
}
