#include "emoji_tile_painter.h"

#include "generation_error.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace make_demo {
namespace {

const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

// Noto Color Emoji is a bitmap font whose pictures are made for this pixel size;
// we draw there and scale the picture ourselves.
constexpr int kNativePixelSize = 109;

// A real emoji covers a good part of its box in colour (the slimmest of ours,
// the tower, about 15 percent); a missing glyph draws nothing or an outline.
constexpr double kMinimumCoverage = 0.08;
constexpr double kMinimumColourfulShare = 0.25;

QFont emojiFont()
{
    QFont font(kEmojiFamily);
    font.setPixelSize(kNativePixelSize);
    // No borrowing from other fonts: a monochrome stand-in glyph must fail the
    // check below rather than end up in a picture.
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != kEmojiFamily)
        throw GenerationError(
            QStringLiteral("the font \"%1\" is not installed (package fonts-noto-color-emoji)").arg(kEmojiFamily));
    return font;
}

void requireGlyphs(const QFont& font, const QString& emoji)
{
    const QFontMetricsF metrics(font);
    for (const char32_t codePoint : emoji.toUcs4()) {
        const bool invisibleJoiner = codePoint == 0x200D || codePoint == 0xFE0F;
        if (!invisibleJoiner && !metrics.inFontUcs4(codePoint))
            throw GenerationError(QStringLiteral("%1 has no glyph for U+%2")
                                      .arg(kEmojiFamily)
                                      .arg(quint32(codePoint), 4, 16, QLatin1Char('0')));
    }
}

QImage renderNative(const QString& emoji)
{
    const QFont font = emojiFont();
    requireGlyphs(font, emoji);
    const int canvas = kNativePixelSize * 2;
    QImage picture(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, canvas, canvas), Qt::AlignCenter, emoji);
    return picture;
}

// Cuts the drawn emoji out of its transparent canvas and checks it is real.
QImage cropAndCheck(const QImage& native, const QString& emoji)
{
    QRect drawn;
    int opaque = 0;
    int colourful = 0;
    for (int y = 0; y < native.height(); ++y) {
        for (int x = 0; x < native.width(); ++x) {
            const QColor pixel = native.pixelColor(x, y);
            if (pixel.alpha() < 128)
                continue;
            ++opaque;
            // Anything but the black pen: a colour font paints its own colours.
            if (pixel.hsvSaturation() > 60 || pixel.value() > 90)
                ++colourful;
            drawn |= QRect(x, y, 1, 1);
        }
    }
    const double box = double(kNativePixelSize) * kNativePixelSize;
    if (opaque < kMinimumCoverage * box || colourful < kMinimumColourfulShare * opaque)
        throw GenerationError(QStringLiteral("the emoji %1 did not render (%2 opaque and %3 coloured pixels)")
                                  .arg(emoji)
                                  .arg(opaque)
                                  .arg(colourful));
    return native.copy(drawn);
}

// NOTE: the card fills the whole square. Tiles are shown as squares on any
// background, and a JPEG has no transparent corners to let it through.
void paintCard(QPainter& painter, QColor tint, int size)
{
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0.0, tint.lighter(112));
    fill.setColorAt(1.0, tint);
    painter.fillRect(0, 0, size, size, fill);
    const qreal border = size * 0.02;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(tint.darker(125), border));
    painter.drawRect(QRectF(border / 2, border / 2, size - border, size - border));
}

} // namespace

QImage paintEmojiTile(const QString& emoji, QColor tint, int size)
{
    const QImage glyph = cropAndCheck(renderNative(emoji), emoji);
    const int target = int(size * 0.7);
    const QImage scaled = glyph.scaled(target, target, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage tile(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    paintCard(painter, tint, size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPointF((size - scaled.width()) / 2.0, (size - scaled.height()) / 2.0), scaled);
    return tile;
}

} // namespace make_demo
