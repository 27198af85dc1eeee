/*
 * Draws one look of a button over a copy of its backdrop. faceRect() places the face for the
 * state, and everything else is laid out from that rectangle: the glow when hovered, then the
 * body, then the caption, each partly covering what came before. The raised edge ends at the same
 * height in all states, so only the face seems to move when the button is pressed.
 */
#include "button_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace make_demo {
namespace {

// Room kept around the button for the hover glow, and the thickness of the
// raised edge under its face; pressing pushes the face down onto that edge.
constexpr qreal kGlowMargin = 8;
constexpr qreal kRaisedDepth = 10;
constexpr qreal kPressedDepth = 2;

QRectF faceRect(ButtonState state)
{
    // The face is 552 - 16 = 536 wide and 122 - 16 - 10 = 96 high, from y = 8 to 104, and its edge
    // ends at 114. Pressed, it moves down by 8 to end at 112, and the edge of 2 ends at 114 again.
    const QRectF raised(kGlowMargin, kGlowMargin, kButtonWidth - 2 * kGlowMargin,
                        kButtonHeight - 2 * kGlowMargin - kRaisedDepth);
    if (state == ButtonState::Pressed)
        return raised.translated(0, kRaisedDepth - kPressedDepth);
    return raised;
}

QPainterPath pill(const QRectF& rect)
{
    QPainterPath path;
    // A radius of half the height turns both ends into half circles.
    path.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    return path;
}

QColor faceColour(const QColor& colour, ButtonState state)
{
    switch (state) {
    case ButtonState::Normal:
        return colour;
    case ButtonState::Hovered:
        return colour.lighter(122);
    case ButtonState::Pressed:
        return colour.darker(125);
    }
    return colour;
}

void paintGlow(QPainter& painter, const QRectF& face)
{
    // Concentric rims fading outwards read as a soft glow around the button.
    const QRectF whole = face.adjusted(0, 0, 0, kRaisedDepth);
    painter.setBrush(Qt::NoBrush);
    // Widest first, the translucent rims pile up near the button and thin out away from it. The
    // widest pen is 4 * 3.8 = 15.2, so it reaches 7.6 pixels outwards and just fits the margin of
    // 8; a wider one would be cut off at the picture's border.
    for (int ring = 4; ring >= 1; --ring) {
        painter.setPen(QPen(QColor(255, 236, 110, 85), ring * 3.8));
        painter.drawPath(pill(whole));
    }
    painter.setPen(QPen(QColor(0xFF, 0xE0, 0x3A), 4.5));
    painter.drawPath(pill(whole.adjusted(-1, -1, 1, 1)));
}

void paintBody(QPainter& painter, const QRectF& face, QColor colour, ButtonState state)
{
    const qreal depth = state == ButtonState::Pressed ? kPressedDepth : kRaisedDepth;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // The soft shadow shows only as the 2 pixels below the edge, since the edge and the face are
    // painted over it.
    painter.drawPath(pill(face.translated(0, depth + 2)));
    painter.setBrush(colour.darker(165));
    painter.drawPath(pill(face.translated(0, depth)));

    QLinearGradient fill(0, face.top(), 0, face.bottom());
    fill.setColorAt(0.0, colour.lighter(state == ButtonState::Pressed ? 105 : 135));
    fill.setColorAt(1.0, colour);
    painter.setBrush(fill);
    painter.setPen(QPen(colour.darker(140), 2));
    painter.drawPath(pill(face));

    if (state == ButtonState::Pressed) {
        // A shadow along the upper inside edge makes the face look sunk in.
        painter.setPen(QPen(QColor(0, 0, 0, 60), 5));
        painter.setBrush(Qt::NoBrush);
        // The line is 5 wide and shifted down by 3. The clip keeps it inside the face, where it
        // shows along the top; at the bottom it falls outside.
        painter.setClipPath(pill(face));
        painter.drawPath(pill(face.translated(0, 3)));
        // Without this the caption, painted next, would be clipped too.
        painter.setClipping(false);
        return;
    }
    // For a height of 96 the gloss starts 43 pixels in from each side, which keeps it within the
    // rounded outline.
    const qreal inset = face.height() * 0.45;
    const QRectF shine(face.left() + inset, face.top() + 5, face.width() - 2 * inset, face.height() * 0.36);
    QLinearGradient gloss(0, shine.top(), 0, shine.bottom());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawPath(pill(shine));
}

QFont fittedFont(QFont font, const QString& caption, const QRectF& face)
{
    // The largest size at which the caption fits between the rounded ends.
    const qreal maxWidth = face.width() - face.height() * 0.7;
    const qreal maxHeight = face.height() * 0.62;
    // For the raised face the limits are about 469 wide and 59 high. If no size fits, the loop
    // ends with the font at 13 pixels, and the caption may then be wider than the limit.
    for (int pixels = 52; pixels > 12; --pixels) {
        font.setPixelSize(pixels);
        const QRectF bounds = QFontMetricsF(font).tightBoundingRect(caption);
        if (bounds.width() <= maxWidth && QFontMetricsF(font).capHeight() * 1.45 <= maxHeight)
            break;
    }
    return font;
}

void paintCaption(QPainter& painter, const QRectF& face, const ButtonDesign& design, ButtonState state)
{
    const QFont font = fittedFont(design.font, design.caption, face);
    const QFontMetricsF metrics(font);
    // Centre on the capital letters, so the caption sits in the middle of the
    // face whatever its descenders.
    const qreal x = face.center().x() - metrics.horizontalAdvance(design.caption) / 2;
    // y grows downwards, so the baseline lies half a capital's height below the centre: with the
    // centre at 56 and capitals 36 high, at 74.
    const qreal baseline = face.center().y() + metrics.capHeight() / 2;
    QPainterPath text;
    text.addText(QPointF(x, baseline), font, design.caption);

    painter.setBrush(Qt::NoBrush);
    // The stroke runs along the letters' outlines, half inside and half outside. The white fill
    // painted afterwards covers the inner half and leaves a dark rim, heavier below because of the
    // shift.
    painter.setPen(QPen(faceColour(design.colour, state).darker(230), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(text.translated(0, 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(text);
}

} // namespace

QImage paintButton(const ButtonDesign& design, ButtonState state)
{
    // The backdrop must already measure kButtonWidth by kButtonHeight, as the shapes use those
    // constants and not the picture's size. Painting on this copy leaves the design unchanged for
    // its other looks.
    QImage picture = design.backdrop.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF face = faceRect(state);
    if (state == ButtonState::Hovered)
        paintGlow(painter, face);
    paintBody(painter, face, faceColour(design.colour, state), state);
    paintCaption(painter, face, design, state);
    return picture;
}

} // namespace make_demo
