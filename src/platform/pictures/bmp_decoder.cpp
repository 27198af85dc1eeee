#include "platform/pictures/bmp_decoder.h"

#include "platform/pictures/decode_failure.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/qt_format_reader.h"

#include <QtEndian>
#include <cstdlib>
#include <optional>

namespace platform::pictures {

namespace {

constexpr qint64 kFileHeaderBytes = 14;
constexpr quint32 kCoreHeaderBytes = 12;

// Qt's BMP reader does not tell the size before decoding, so the header is
// read here to refuse a picture too large, or far larger than the file can
// hold, before Qt allocates it.
void requireDeclaredSizeWithinBudget(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < kFileHeaderBytes + 4)
        return; // Qt reports the short file.
    const quint32 headerBytes = qFromLittleEndian<quint32>(data + kFileHeaderBytes);
    qint64 width = 0, height = 0;
    if (headerBytes == kCoreHeaderBytes && bytes.size() >= kFileHeaderBytes + 8) {
        width = qFromLittleEndian<quint16>(data + 18);
        height = qFromLittleEndian<quint16>(data + 20);
    } else if (headerBytes >= 16 && bytes.size() >= kFileHeaderBytes + 12) {
        width = qFromLittleEndian<qint32>(data + 18);
        height = std::llabs(qint64(qFromLittleEndian<qint32>(data + 22)));
        if (width <= 0 || height <= 0)
            return; // Qt reports the empty picture.
    } else {
        return;
    }
    requirePixelBudget(width, height);
    requireDataForClaimedSize(width, height, bytes.size(), "BMP");
}

constexpr qint64 kInfoHeaderBytes = 40;
constexpr qint64 kPlainHeadersBytes = kFileHeaderBytes + kInfoHeaderBytes;

// NOTE: the bitmap paint programs save most often (the Windows 3 header, 24
// bits a pixel, uncompressed, every row in the file) is read here, giving the
// pixels and resolution Qt's reader gives. Qt's reader first looks through
// every image plugin installed, some milliseconds that would otherwise fall
// on the first frame. Any other bitmap, or one cut short, goes to Qt.
std::optional<QImage> readPlainBitmap(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < kPlainHeadersBytes || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const qint64 offset = qFromLittleEndian<quint32>(data + 10);
    const qint64 width = qFromLittleEndian<qint32>(data + 18);
    const qint64 height = qFromLittleEndian<qint32>(data + 22);
    const bool plain = qFromLittleEndian<quint32>(data + 14) == kInfoHeaderBytes
                       && qFromLittleEndian<quint16>(data + 26) == 1    // planes
                       && qFromLittleEndian<quint16>(data + 28) == 24   // bits a pixel
                       && qFromLittleEndian<quint32>(data + 30) == 0;   // uncompressed
    if (!plain || width <= 0 || height == 0 || offset < kPlainHeadersBytes)
        return std::nullopt;
    const qint64 rows = std::llabs(height);
    const qint64 rowBytes = (width * 3 + 3) & ~qint64(3);
    if (offset + rowBytes * rows > bytes.size())
        return std::nullopt;
    QImage image(int(width), int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    // Rows are stored bottom up, unless the height is negative.
    for (qint64 y = 0; y < rows; ++y) {
        const uchar* source = data + offset + rowBytes * (height > 0 ? rows - 1 - y : y);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (qint64 x = 0; x < width; ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    image.setDotsPerMeterX(qFromLittleEndian<qint32>(data + 38));
    image.setDotsPerMeterY(qFromLittleEndian<qint32>(data + 42));
    return image;
}

} // namespace

Picture decodeBmp(const QByteArray& bytes, QSize)
{
    requireDeclaredSizeWithinBudget(bytes);
    Picture picture;
    if (std::optional<QImage> plain = readPlainBitmap(bytes)) {
        picture.pixels = std::move(*plain);
        return picture;
    }
    QtFormatReader reader(bytes, "bmp");
    picture.pixels = toDrawableFormat(reader.readChecked("BMP"));
    return picture;
}

Picture decodePlainBmp(const QByteArray& bytes, QSize)
{
    requireDeclaredSizeWithinBudget(bytes);
    std::optional<QImage> plain = readPlainBitmap(bytes);
    // Never shown: the game's own load of such a bitmap goes to Qt.
    if (!plain)
        throw DecodeFailure(QStringLiteral("not a plain bitmap"));
    Picture picture;
    picture.pixels = std::move(*plain);
    return picture;
}

} // namespace platform::pictures
