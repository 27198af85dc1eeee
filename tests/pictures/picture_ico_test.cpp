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
    const IconEntry small {{16, 16}, Qt::red, false};
    const IconEntry largePalette {{48, 48}, Qt::green, true};
    const IconEntry largeTrueColour {{48, 48}, Qt::blue, false};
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
        QByteArray("\0\0\1\0\0\0", 6), // no entries
        QByteArray("\0\0\1\0\xff\xff", 6), // 65535 entries, none there
        entryPastTheEnd, // entry data far past the end
        iconFile({{{16, 16}, Qt::red, false}}).left(40), // cut inside the PNG
    };
    for (const QByteArray& bytes : cases) {
        EXPECT_THROW(decodeIco(bytes, {}), platform::pictures::DecodeFailure) << bytes.size() << " bytes";
    }
}

// An icon entry with a V5 bitmap header draws exactly like the same entry
// with the common 40-byte header.
TEST(PictureIco, EntryWithAVersion5HeaderDrawsLikeTheShortOne)
{
    QImage drawing(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            drawing.setPixel(x, y, qRgba(x * 16, y * 16, 128, 255));
    QByteArray shortHeader;
    {
        QBuffer buffer(&shortHeader);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(drawing.save(&buffer, "ICO"));
    }
    // Move the entry's data 84 bytes on and declare a 124-byte header.
    const quint32 offset = qFromLittleEndian<quint32>(shortHeader.constData() + 6 + 12);
    ASSERT_EQ(qFromLittleEndian<quint32>(shortHeader.constData() + offset), 40u);
    QByteArray longHeader = shortHeader.left(offset + 40) + QByteArray(84, '\0') + shortHeader.mid(offset + 40);
    qToLittleEndian<quint32>(124, longHeader.data() + offset);
    qToLittleEndian<quint32>(qFromLittleEndian<quint32>(shortHeader.constData() + 6 + 8) + 84,
                             longHeader.data() + 6 + 8);

    const QImage expected = platform::pictures::decodeIco(shortHeader, {}).pixels;
    const QImage actual = platform::pictures::decodeIco(longHeader, {}).pixels;
    ASSERT_EQ(actual.size(), QSize(16, 16));
    EXPECT_EQ(actual, expected);
}
