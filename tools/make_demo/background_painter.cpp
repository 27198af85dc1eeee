/*
 * Paints the whole background in code, from fixed coordinates on a 1920 by 1080 canvas.
 * paintBackground() calls the painters from back to front on one QPainter, so later shapes cover
 * earlier ones. Each painter sets the pen and brush it needs, since the previous one leaves its
 * own behind. Sizes inside the sun, clouds, birds, trees and flowers are fractions of one given
 * measure, so each can be moved or resized by its arguments alone.
 */
#include "background_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace make_demo {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void paintSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    // Deep blue only along the top edge and pale only near the horizon: between
    // them, where the buttons stand, the sky is one colour, so the corners of a
    // button blend in at every place the game shows it.
    sky.setColorAt(0.0, QColor(0x4C, 0xAC, 0xF0));
    // This stop and the next share a colour, which makes the even band: from 0.085 * 1080, about y
    // = 92, to 0.72 * 1080, about y = 778. The fade to pale then ends at y = 918.
    sky.setColorAt(0.085, QColor(0x8E, 0xD0, 0xF7));
    sky.setColorAt(0.72, QColor(0x8E, 0xD0, 0xF7));
    sky.setColorAt(0.85, QColor(0xDD, 0xF3, 0xFF));
    painter.fillRect(0, 0, kWidth, kHeight, sky);
}

void paintSun(QPainter& painter, QPointF centre, qreal radius)
{
    // The glow fades to full transparency exactly at the edge of the ellipse drawn with it, so no
    // rim shows. For a radius of 88 it reaches about 229 pixels.
    QRadialGradient glow(centre, radius * 2.6);
    glow.setColorAt(0.0, QColor(255, 244, 170, 200));
    glow.setColorAt(1.0, QColor(255, 244, 170, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * 2.6, radius * 2.6);

    // Rounded rays, alternately long and short, like a child draws them.
    painter.setPen(QPen(QColor(0xFF, 0xC9, 0x2E), 16, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 12; ++ray) {
        // Twelve rays 30 degrees apart fill the circle; the extra 15 keeps them all off the exact
        // horizontal and vertical. With a radius of 88 they start at 110, clear of the face, and
        // end at 154 or about 136.
        const qreal angle = qDegreesToRadians(ray * 30.0 + 15.0);
        const qreal inner = radius * 1.25;
        const qreal outer = radius * (ray % 2 == 0 ? 1.75 : 1.55);
        painter.drawLine(centre + QPointF(qCos(angle), qSin(angle)) * inner,
                         centre + QPointF(qCos(angle), qSin(angle)) * outer);
    }

    // The bright centre lies up and to the left of the disc's own, which makes the flat circle
    // look round.
    QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    face.setColorAt(0.0, QColor(0xFF, 0xF3, 0x8A));
    face.setColorAt(1.0, QColor(0xFF, 0xC1, 0x1E));
    painter.setPen(QPen(QColor(0xF5, 0xA6, 0x12), 5));
    painter.setBrush(face);
    painter.drawEllipse(centre, radius, radius);

    // A friendly face: two eyes, rosy cheeks and a smile.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6B, 0x3A, 0x10));
    painter.drawEllipse(centre + QPointF(-radius * 0.33, -radius * 0.18), radius * 0.09, radius * 0.13);
    painter.drawEllipse(centre + QPointF(radius * 0.33, -radius * 0.18), radius * 0.09, radius * 0.13);
    painter.setBrush(QColor(255, 120, 90, 110));
    painter.drawEllipse(centre + QPointF(-radius * 0.55, radius * 0.18), radius * 0.16, radius * 0.1);
    painter.drawEllipse(centre + QPointF(radius * 0.55, radius * 0.18), radius * 0.16, radius * 0.1);
    painter.setPen(QPen(QColor(0x6B, 0x3A, 0x10), 7, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF smile(centre.x() - radius * 0.42, centre.y() - radius * 0.25, radius * 0.84, radius * 0.75);
    // Angles are in sixteenths of a degree, anticlockwise from three o'clock. From 200 degrees,
    // 140 more lead to 340, through the lowest point at 270, so the arc curves as a smile.
    painter.drawArc(smile, 200 * 16, 140 * 16);
}

// A cloud is a flat-bottomed heap of circles with a faint blue shadow beneath.
void paintCloud(QPainter& painter, QPointF base, qreal size)
{
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(base.x() - size * 0.5, base.y() - size * 0.22, size, size * 0.26), size * 0.13,
                         size * 0.13);
    // The circles end at most 0.01 of the size below the base line, while the rounded bar reaches
    // 0.04 below it. The bar alone therefore forms the flat bottom; a circle moved lower would
    // bulge through it.
    cloud.addEllipse(QPointF(base.x() - size * 0.26, base.y() - size * 0.16), size * 0.2, size * 0.17);
    cloud.addEllipse(QPointF(base.x() + 0.02 * size, base.y() - size * 0.26), size * 0.26, size * 0.24);
    cloud.addEllipse(QPointF(base.x() + size * 0.28, base.y() - size * 0.14), size * 0.18, size * 0.15);
    // The circles overlap; winding fill makes the heap one solid shape.
    cloud.setFillRule(Qt::WindingFill);
    // Merging follows the fill rule, so the rule has to be set first; with the default one,
    // overlapping parts would become holes.
    cloud = cloud.simplified();

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 160, 200, 45));
    // The shadow goes first and the cloud covers all but its lower rim, about 16 pixels for a size
    // of 330.
    painter.drawPath(cloud.translated(0, size * 0.05));
    QLinearGradient fill(0, base.y() - size * 0.5, 0, base.y() + size * 0.04);
    fill.setColorAt(0.0, Qt::white);
    fill.setColorAt(1.0, QColor(0xE6, 0xF2, 0xFC));
    painter.setBrush(fill);
    painter.drawPath(cloud);
}

void paintBird(QPainter& painter, QPointF centre, qreal span)
{
    // The span is the length of one wing, so the bird is twice as wide: 36 pixels for a span of
    // 18.
    painter.setPen(QPen(QColor(0x3A, 0x55, 0x7A), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath wings;
    wings.moveTo(centre + QPointF(-span, -span * 0.2));
    wings.quadTo(centre + QPointF(-span * 0.5, -span * 0.6), centre);
    wings.quadTo(centre + QPointF(span * 0.5, -span * 0.6), centre + QPointF(span, -span * 0.2));
    painter.drawPath(wings);
}

// Closes a smooth crest line down to the bottom of the picture. The crest must hold at least one
// point and run from x = 0 to the full width, or the sides would slant. Both control points sit
// halfway between two neighbours, each at the height of its own end, so the curve is level at
// every point and joins without a kink. From (0, 800) to (220, 735) they are (110, 800) and (110,
// 735).
QPainterPath hillPath(const QList<QPointF>& crest)
{
    QPainterPath path(QPointF(0, kHeight));
    path.lineTo(crest.first());
    for (qsizetype i = 1; i < crest.size(); ++i) {
        const QPointF from = crest[i - 1];
        const QPointF to = crest[i];
        const qreal midX = (from.x() + to.x()) / 2;
        path.cubicTo(QPointF(midX, from.y()), QPointF(midX, to.y()), to);
    }
    path.lineTo(kWidth, kHeight);
    path.closeSubpath();
    return path;
}

void paintHills(QPainter& painter)
{
    painter.setPen(Qt::NoPen);

    // The far hills rise only at the sides; in the middle they stay low and flat.
    QLinearGradient far(0, 720, 0, kHeight);
    far.setColorAt(0.0, QColor(0xA6, 0xDE, 0x84));
    far.setColorAt(1.0, QColor(0x7C, 0xC4, 0x5E));
    painter.setBrush(far);
    painter.drawPath(hillPath({{0, 800}, {220, 735}, {520, 845}, {960, 870}, {1400, 845}, {1700, 730}, {1920, 790}}));

    // The near hills come second and hide the foot of the far ones. Each gradient starts just
    // above its highest crest: 860 against 865 here, 720 against 730 for the far hills.
    QLinearGradient near(0, 860, 0, kHeight);
    near.setColorAt(0.0, QColor(0x7F, 0xCB, 0x55));
    near.setColorAt(1.0, QColor(0x4E, 0xA8, 0x3A));
    painter.setBrush(near);
    painter.drawPath(hillPath({{0, 870}, {380, 905}, {960, 925}, {1540, 905}, {1920, 865}}));
}

void paintTree(QPainter& painter, QPointF foot, qreal height)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8A, 0x5A, 0x2B));
    painter.drawRoundedRect(QRectF(foot.x() - height * 0.07, foot.y() - height * 0.5, height * 0.14, height * 0.5), 6,
                            6);
    // The crown reaches down to 0.34 of the height while the trunk goes up to 0.5, so the crown,
    // painted later, hides the trunk's top.
    QRadialGradient crown(foot + QPointF(-height * 0.12, -height * 0.8), height * 0.5);
    crown.setColorAt(0.0, QColor(0x7E, 0xD0, 0x5A));
    crown.setColorAt(1.0, QColor(0x3E, 0x96, 0x32));
    painter.setBrush(crown);
    painter.drawEllipse(foot + QPointF(0, -height * 0.68), height * 0.36, height * 0.34);
    // A few red apples make the tree a fruit tree.
    painter.setBrush(QColor(0xE8, 0x3B, 0x3B));
    // Offsets are fractions of the tree's height from its foot, with negative y upwards; all four
    // lie inside the crown.
    for (const QPointF offset :
         {QPointF(-0.15, -0.75), QPointF(0.12, -0.62), QPointF(0.05, -0.88), QPointF(-0.2, -0.55)})
        painter.drawEllipse(foot + offset * height, height * 0.035, height * 0.035);
}

void paintFlower(QPainter& painter, QPointF centre, qreal size, QColor petals)
{
    painter.setPen(QPen(QColor(0x3F, 0x8F, 0x2F), 3));
    painter.drawLine(centre, centre + QPointF(0, size * 1.6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(petals);
    for (int petal = 0; petal < 5; ++petal) {
        // Five steps of 72 degrees close the circle, and the 90 taken off points the first petal
        // straight up.
        const qreal angle = qDegreesToRadians(petal * 72.0 - 90.0);
        painter.drawEllipse(centre + QPointF(qCos(angle), qSin(angle)) * size * 0.55, size * 0.42, size * 0.42);
    }
    painter.setBrush(QColor(0xFF, 0xD2, 0x3F));
    painter.drawEllipse(centre, size * 0.35, size * 0.35);
}

void paintFlowers(QPainter& painter)
{
    const QColor colours[] = {QColor(0xFF, 0x6F, 0x91), Qt::white, QColor(0xB2, 0x7C, 0xF0), QColor(0xFF, 0x9F, 0x40)};
    // Fixed places along both edges of the meadow, away from the bottom buttons.
    const QPointF places[] = {{60, 960},   {140, 1010},  {215, 945},  {90, 1050},   {250, 1040},
                              {1690, 955}, {1780, 1010}, {1860, 950}, {1720, 1050}, {1850, 1045}};
    // The ten places take the four colours in turn, so the fifth flower has the first colour
    // again.
    int next = 0;
    for (const QPointF place : places)
        paintFlower(painter, place, 13, colours[next++ % 4]);
}

} // namespace

QImage paintBackground()
{
    // A new QImage holds undefined pixels; the sky must come first because it fills every one of
    // them.
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    paintSky(painter);
    paintSun(painter, QPointF(190, 175), 88);
    paintCloud(painter, QPointF(1640, 230), 330);
    paintCloud(painter, QPointF(1820, 520), 190);
    paintCloud(painter, QPointF(170, 560), 220);
    paintCloud(painter, QPointF(960, 60), 240);
    paintBird(painter, QPointF(1480, 330), 18);
    paintBird(painter, QPointF(1530, 370), 13);
    paintBird(painter, QPointF(420, 300), 15);
    paintHills(painter);
    // Trees and flowers follow the hills because they stand on them: both feet, at y = 905 and
    // 895, lie below the near crest at that place.
    paintTree(painter, QPointF(130, 905), 190);
    paintTree(painter, QPointF(1800, 895), 170);
    paintFlowers(painter);
    return picture;
}

} // namespace make_demo
