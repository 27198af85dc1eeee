// Plain 24-bit bitmaps are read without Qt's reader; every one must come out
// as Qt's reader gives it, pixels and resolution alike, and a bitmap it does
// not take must fail or succeed exactly as with Qt.
#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/decode_failure.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <gtest/gtest.h>

using platform::pictures::decodeBmp;

namespace {

struct BitmapCase {
    const char* name;
    int width;
    int height; // negative: rows stored top down
    qint32 dotsPerMeter;
    int gapBeforePixels = 0;
    int cutShortBy = 0;
    quint16 bitsPerPixel = 24;
};

QByteArray bitmapFile(const BitmapCase& shape)
{
    const int rows = std::abs(shape.height);
    const int rowBytes = (shape.width * 3 + 3) & ~3;
    const int offset = 54 + shape.gapBeforePixels;
    QByteArray bytes(offset + rowBytes * rows, '\0');
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    data[0] = 'B';
    data[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), data + 2);
    qToLittleEndian<quint32>(quint32(offset), data + 10);
    qToLittleEndian<quint32>(40, data + 14);
    qToLittleEndian<qint32>(shape.width, data + 18);
    qToLittleEndian<qint32>(shape.height, data + 22);
    qToLittleEndian<quint16>(1, data + 26);
    qToLittleEndian<quint16>(shape.bitsPerPixel, data + 28);
    qToLittleEndian<quint32>(quint32(rowBytes * rows), data + 34);
    qToLittleEndian<qint32>(shape.dotsPerMeter, data + 38);
    qToLittleEndian<qint32>(shape.dotsPerMeter / 2, data + 42);
    for (int row = 0; row < rows; ++row) {
        for (int x = 0; x < shape.width; ++x) {
            uchar* pixel = data + offset + row * rowBytes + x * 3;
            pixel[0] = uchar(40 * x + 7 * row);
            pixel[1] = uchar(90 + 13 * row);
            pixel[2] = uchar(200 - 17 * x);
        }
    }
    bytes.chop(shape.cutShortBy);
    return bytes;
}

QImage readWithQt(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(BitmapDecoding, PlainBitmapsComeOutAsQtReadsThem)
{
    const BitmapCase cases[] = {
        {"bottom up, rows padded", 3, 4, 3780},
        {"top down", 5, -3, 2835},
        {"no resolution", 4, 2, 0},
        {"pixels after a gap", 2, 2, 11811, 16},
        {"last row's padding missing", 3, 4, 3780, 0, 3},
        {"half the pixels missing", 6, 6, 3780, 0, 40},
        {"32 bits a pixel", 2, 2, 3780, 0, 0, 32},
    };
    for (const BitmapCase& shape : cases) {
        SCOPED_TRACE(shape.name);
        const QByteArray bytes = bitmapFile(shape);
        const QImage expected = readWithQt(bytes);
        if (expected.isNull()) {
            EXPECT_THROW(decodeBmp(bytes, {}), platform::pictures::DecodeFailure);
            continue;
        }
        const QImage decoded = decodeBmp(bytes, {}).pixels;
        // Qt leaves the rows a short file lacks as they were allocated, so
        // only the size of such a picture can be compared.
        if (shape.cutShortBy > 0)
            EXPECT_EQ(decoded.size(), expected.size());
        else
            EXPECT_EQ(decoded, expected);
        EXPECT_EQ(decoded.dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(decoded.dotsPerMeterY(), expected.dotsPerMeterY());
    }
}
