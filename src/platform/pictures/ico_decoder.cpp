#include "platform/pictures/ico_decoder.h"

#include "platform/pictures/decode_failure.h"
#include "platform/pictures/qt_format_reader.h"

#include <QtEndian>

namespace platform::pictures {

namespace {

constexpr qint64 kDirectoryHeaderBytes = 6;
constexpr qint64 kDirectoryEntryBytes = 16;

// Bits per pixel an entry declares: the directory's bit count, else the one
// in the entry's own BMP header, else that of its PNG header. 0 if unknown.
int declaredBitsPerPixel(const QByteArray& bytes, int index)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 entry = kDirectoryHeaderBytes + qint64(index) * kDirectoryEntryBytes;
    if (entry + kDirectoryEntryBytes > bytes.size())
        return 0;
    const int directoryBits = qFromLittleEndian<quint16>(data + entry + 6);
    const qint64 offset = qFromLittleEndian<quint32>(data + entry + 12);
    if (offset + 26 <= bytes.size()) {
        static const uchar kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        if (std::equal(kPngSignature, kPngSignature + 8, data + offset)) {
            const int bitDepth = data[offset + 24];
            static const int kChannelsByColourType[7] = {1, 0, 3, 1, 2, 0, 4};
            const int colourType = data[offset + 25];
            return colourType < 7 ? bitDepth * kChannelsByColourType[colourType] : 0;
        }
        if (directoryBits == 0 && offset + 16 <= bytes.size())
            return qFromLittleEndian<quint16>(data + offset + 14);
    }
    return directoryBits;
}

} // namespace

// FIXME: Qt's ICO reader takes every BMP entry's header as 40 bytes; an
// entry with a V4 or V5 header (bmp_v5_with_icc.ico) comes out shifted
// sideways. Such entries would need their header shortened first.
Picture decodeIco(const QByteArray& bytes, QSize)
{
    QtFormatReader source(bytes, "ico");
    QImageReader& reader = source.reader();
    const int count = reader.imageCount();
    if (count <= 0)
        throw DecodeFailure(QStringLiteral("damaged ICO data: no icons in the file"));

    QImage best;
    qint64 bestArea = -1;
    int bestBits = -1;
    QString lastError;
    for (int index = 0; index < count; ++index) {
        if (!reader.jumpToImage(index))
            continue;
        QImage image;
        try {
            image = source.readChecked("ICO");
        } catch (const DecodeFailure& failure) {
            // One damaged entry does not spoil the others.
            lastError = failure.reason();
            continue;
        }
        const qint64 area = qint64(image.width()) * image.height();
        const int bits = declaredBitsPerPixel(bytes, index);
        if (area > bestArea || (area == bestArea && bits > bestBits)) {
            best = image;
            bestArea = area;
            bestBits = bits;
        }
    }
    if (best.isNull())
        throw DecodeFailure(lastError.isEmpty() ? QStringLiteral("damaged ICO data") : lastError);
    Picture picture;
    picture.pixels = toDrawableFormat(best);
    return picture;
}

} // namespace platform::pictures
