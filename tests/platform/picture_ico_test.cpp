// Icons are stretched to button size, so of an icon's entries the largest,
// then the one with the most colours, is drawn.
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/ico_decoder.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

using platform::pictures::decodeIco;

namespace {

struct IconEntry {
    QSize size;
    QColor colour;
    bool palette; // 8-bit palette PNG instead of 32-bit RGBA
};

QByteArray pngOf(const IconEntry& entry)
{
    QImage image(entry.size, QImage::Format_ARGB32);
    image.fill(entry.colour);
    if (entry.palette)
        image = image.convertToFormat(QImage::Format_Indexed8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An ICO file whose entries are PNGs, in the given order.
QByteArray iconFile(const std::vector<IconEntry>& entries)
{
    QByteArray header(6, '\0');
    qToLittleEndian<quint16>(1, header.data() + 2);
    qToLittleEndian<quint16>(quint16(entries.size()), header.data() + 4);
    QByteArray directory, images;
    quint32 offset = quint32(6 + 16 * entries.size());
    for (const IconEntry& entry : entries) {
        const QByteArray png = pngOf(entry);
        QByteArray record(16, '\0');
        record[0] = char(entry.size.width() & 0xff);
        record[1] = char(entry.size.height() & 0xff);
        qToLittleEndian<quint16>(1, record.data() + 4);
        qToLittleEndian<quint16>(entry.palette ? 8 : 32, record.data() + 6);
        qToLittleEndian<quint32>(quint32(png.size()), record.data() + 8);
        qToLittleEndian<quint32>(offset, record.data() + 12);
        offset += quint32(png.size());
        directory += record;
        images += png;
    }
    return header + directory + images;
}

} // namespace

// Whatever the order of the entries, the largest wins, and of two of the
// same size the one with more colours.
TEST(PictureIco, LargestEntryWithMostColoursIsDrawn)
{
    const IconEntry small{{16, 16}, Qt::red, false};
    const IconEntry largePalette{{48, 48}, Qt::green, true};
    const IconEntry largeTrueColour{{48, 48}, Qt::blue, false};
    const std::vector<IconEntry> orders[] = {
        {small, largePalette, largeTrueColour},
        {largeTrueColour, largePalette, small},
        {largePalette, small, largeTrueColour},
    };
    for (const auto& order : orders) {
        const QImage pixels = decodeIco(iconFile(order), {}).pixels;
        EXPECT_EQ(pixels.size(), QSize(48, 48));
        EXPECT_EQ(pixels.pixel(24, 24), qRgb(0, 0, 255));
    }
}

// Transparent parts of an icon stay transparent, premultiplied for drawing.
TEST(PictureIco, TransparencyIsKept)
{
    const QImage pixels = decodeIco(iconFile({{{32, 32}, QColor(255, 0, 0, 0), false}}), {}).pixels;
    EXPECT_EQ(pixels.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(pixels.pixel(5, 5)), 0);
}

// Files that are not icons, or icons with nothing readable in them, fail
// with a reason.
TEST(PictureIco, DamagedIconsFailCleanly)
{
    QByteArray entryPastTheEnd = iconFile({{{16, 16}, Qt::red, false}});
    qToLittleEndian<quint32>(0x7fffffff, entryPastTheEnd.data() + 6 + 12);
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("\0\0\1\0\0\0", 6),                  // no entries
        QByteArray("\0\0\1\0\xff\xff", 6),              // 65535 entries, none there
        entryPastTheEnd,                                // entry data far past the end
        iconFile({{{16, 16}, Qt::red, false}}).left(40), // cut inside the PNG
    };
    for (const QByteArray& bytes : cases) {
        EXPECT_THROW(decodeIco(bytes, {}), platform::pictures::DecodeFailure) << bytes.size() << " bytes";
    }
}
