// draw-icon <output.png>: draws the program's 256-pixel icon, four picture
// tiles on a rounded card, so the package needs no committed image.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: draw-icon OUTPUT.png\n", stderr);
        return 2;
    }

    constexpr int kSize = 256;
    QImage icon(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath card;
    card.addRoundedRect(QRectF(8, 8, kSize - 16, kSize - 16), 40, 40);
    painter.fillPath(card, QColor(0x2e, 0x7d, 0xd2));

    // The two-by-two board of the odd-one-out game: three alike, one different.
    const QColor tiles[] = {QColor(0xff, 0xca, 0x28), QColor(0xff, 0xca, 0x28), QColor(0xff, 0xca, 0x28),
                            QColor(0xe5, 0x39, 0x35)};
    for (int tile = 0; tile < 4; ++tile) {
        const QRectF bounds(40 + (tile % 2) * 92, 40 + (tile / 2) * 92, 84, 84);
        QPainterPath path;
        path.addRoundedRect(bounds, 16, 16);
        painter.fillPath(path, Qt::white);
        painter.setBrush(tiles[tile]);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(bounds.adjusted(16, 16, -16, -16));
    }
    painter.end();
    return icon.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
