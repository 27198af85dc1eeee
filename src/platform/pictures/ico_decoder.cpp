#include "platform/pictures/ico_decoder.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/qt_format_reader.h"

#include <QList>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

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

// Throws DecodeFailure when an entry's own header (PNG or BMP) claims more
// pixels than the entry's bytes can describe: Qt's reader would decode, or
// pad, every one of them.
void requireEntryData(const QByteArray& bytes, int index)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 entry = kDirectoryHeaderBytes + qint64(index) * kDirectoryEntryBytes;
    if (entry + kDirectoryEntryBytes > bytes.size())
        return; // the reader refuses it
    const qint64 size = qFromLittleEndian<quint32>(data + entry + 8);
    const qint64 offset = qFromLittleEndian<quint32>(data + entry + 12);
    if (offset >= bytes.size() || offset + 24 > bytes.size())
        return;
    const qint64 present = std::min(size, bytes.size() - offset);
    static const uchar kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    qint64 width = 0, height = 0;
    if (std::equal(kPngSignature, kPngSignature + 8, data + offset)) {
        width = qFromBigEndian<quint32>(data + offset + 16);
        height = qFromBigEndian<quint32>(data + offset + 20);
    } else {
        // A BMP entry's height counts its mask's rows too.
        width = std::abs(qFromLittleEndian<qint32>(data + offset + 4));
        height = std::abs(qFromLittleEndian<qint32>(data + offset + 8)) / 2;
    }
    if (width <= 0 || height <= 0)
        return; // the reader refuses it
    requirePixelBudget(width, height);
    requireDataForClaimedSize(width, height, present, "ICO");
}

constexpr quint32 kInfoHeaderBytes = 40;
constexpr quint32 kBitfieldsCompression = 3;

// Qt's ICO reader takes every BMP entry's header as the 40-byte kind; an
// entry with a V4 or V5 header would come out shifted sideways. Rewrites such
// entries with a 40-byte header (keeping bit-field masks right behind it,
// where that header has them). A file whose directory does not hold together
// is returned as it is, for the reader to refuse.
QByteArray withShortBmpHeaders(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < kDirectoryHeaderBytes)
        return bytes;
    const int count = qFromLittleEndian<quint16>(data + 4);
    const qint64 directoryEnd = kDirectoryHeaderBytes + qint64(count) * kDirectoryEntryBytes;
    if (directoryEnd > bytes.size())
        return bytes;

    QList<QByteArray> images;
    bool rewritten = false;
    for (int index = 0; index < count; ++index) {
        const uchar* entry = data + kDirectoryHeaderBytes + qint64(index) * kDirectoryEntryBytes;
        const qint64 size = qFromLittleEndian<quint32>(entry + 8);
        const qint64 offset = qFromLittleEndian<quint32>(entry + 12);
        if (offset < directoryEnd || size < 4 || offset + size > bytes.size())
            return bytes;
        QByteArray image = bytes.mid(offset, size);
        const quint32 headerBytes = qFromLittleEndian<quint32>(data + offset);
        if (headerBytes > kInfoHeaderBytes && headerBytes <= size && size >= 52) {
            const bool bitfields = qFromLittleEndian<quint32>(data + offset + 16) == kBitfieldsCompression;
            QByteArray shortened = image.left(kInfoHeaderBytes);
            qToLittleEndian<quint32>(kInfoHeaderBytes, shortened.data());
            if (bitfields)
                shortened += image.mid(kInfoHeaderBytes, 12);
            image = shortened + image.mid(headerBytes);
            rewritten = true;
        }
        images.append(image);
    }
    if (!rewritten)
        return bytes;

    QByteArray file = bytes.left(directoryEnd);
    qint64 offset = directoryEnd;
    for (int index = 0; index < count; ++index) {
        char* entry = file.data() + kDirectoryHeaderBytes + qint64(index) * kDirectoryEntryBytes;
        qToLittleEndian<quint32>(quint32(images[index].size()), entry + 8);
        qToLittleEndian<quint32>(quint32(offset), entry + 12);
        offset += images[index].size();
    }
    for (const QByteArray& image : images)
        file += image;
    return file;
}

} // namespace

Picture decodeIco(const QByteArray& original, QSize, const DecodeControl&)
{
    const QByteArray bytes = withShortBmpHeaders(original);
    QtFormatReader source(bytes, "ico");
    QImageReader& reader = source.reader();
    const int count = reader.imageCount();
    if (count <= 0)
        throw DecodeFailure(PictureText::tr("damaged ICO data: no icons in the file"));

    QImage best;
    qint64 bestArea = -1;
    int bestBits = -1;
    QString lastError;
    for (int index = 0; index < count; ++index) {
        if (!reader.jumpToImage(index))
            continue;
        QImage image;
        try {
            requireEntryData(bytes, index);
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
        throw DecodeFailure(lastError.isEmpty() ? PictureText::tr("damaged ICO data") : lastError);
    Picture picture;
    picture.pixels = toDrawableFormat(best);
    return picture;
}

} // namespace platform::pictures
