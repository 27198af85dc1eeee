#include "platform/pictures/bmp_decoder.h"

#include "platform/pictures/decode_failure.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/qt_format_reader.h"

#include <QtEndian>
#include <cstdlib>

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

} // namespace

Picture decodeBmp(const QByteArray& bytes, QSize, const DecodeControl&)
{
    requireDeclaredSizeWithinBudget(bytes);
    Picture picture;
    QtFormatReader reader(bytes, "bmp");
    picture.pixels = toDrawableFormat(reader.readChecked("BMP"));
    return picture;
}

} // namespace platform::pictures
