/*
 * Draws a rounded outline around one tile and keeps it in step with that tile. frame() stores the
 * tile, colour and width and hands over to follow(), which has to be called again whenever the
 * tile moves, resizes, shows or hides. paintEvent() works from the stored values alone. After
 * release(), or once the tile is destroyed, follow() just hides the outline.
 */
#include "ui/focus_frame.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The band is edged on both sides by a thin line of the opposite lightness,
// so it stands out on a tile of its own colour too.
constexpr int kEdge = 2;

QColor edgeFor(const QColor& band)
{
    return band.lightness() > 110 ? QColor(20, 20, 20) : QColor(245, 245, 245);
}

} // namespace

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FocusFrame::frame(QWidget& tile, const QColor& colour, int width)
{
    tile_ = &tile;
    colour_ = colour;
    width_ = width;
    // Geometry is relative to the parent, so the outline must be the tile's sibling. setParent()
    // hides a widget; follow() shows it again.
    if (parentWidget() != tile.parentWidget())
        setParent(tile.parentWidget());
    follow();
}

void FocusFrame::release()
{
    tile_ = nullptr;
    hide();
}

void FocusFrame::follow()
{
    if (!tile_ || tile_->isHidden()) {
        hide();
        return;
    }
    setGeometry(tile_->geometry().adjusted(-width_, -width_, width_, width_));
    raise();
    show();
    update();
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its path, so half the width is inset to keep the stroke inside the widget.
    const QRectF band = QRectF(rect()).adjusted(width_ / 2.0, width_ / 2.0, -width_ / 2.0, -width_ / 2.0);
    const qreal radius = width_ * 1.5;
    const auto stroke = [&](const QColor& colour, qreal thickness) {
        painter.setPen(QPen(colour, thickness));
        painter.drawRoundedRect(band, radius, radius);
    };
    // At width 6 the edge colour is stroked 6 wide, then the band 2 wide over it, leaving 2 of
    // edge on both sides. At 4 or less no band would remain.
    if (width_ > 2 * kEdge) {
        stroke(edgeFor(colour_), width_);
        stroke(colour_, width_ - 2 * kEdge);
    } else {
        stroke(colour_, width_);
    }
}
