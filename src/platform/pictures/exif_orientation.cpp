/*
 * Finds the orientation by walking the first TIFF directory of an Exif segment, and turns decoded
 * pixels to match. Offsets in the segment count from the TIFF header, six bytes in, and the byte
 * order it declares must be set before any number is read. Data that does not fit yields 1, which
 * leaves the image as it is.
 */
#include "platform/pictures/exif_orientation.h"

#include <QTransform>
#include <cstring>

namespace platform::pictures {

namespace {

// Bounds-checked reads from the TIFF block inside the Exif segment.
struct TiffReader {
    const std::uint8_t* data;
    std::size_t size;
    bool littleEndian;

    // The sum is 64-bit, so a 32-bit offset near its maximum cannot wrap round and pass. u16 and
    // u32 check nothing themselves; callers ask here first.
    bool has(std::uint64_t offset, std::uint64_t length) const { return offset + length <= size; }
    std::uint16_t u16(std::size_t at) const
    {
        return littleEndian ? std::uint16_t(data[at] | data[at + 1] << 8) : std::uint16_t(data[at] << 8 | data[at + 1]);
    }
    std::uint32_t u32(std::size_t at) const
    {
        return littleEndian ? std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16
                            : std::uint32_t(u16(at)) << 16 | std::uint32_t(u16(at + 2));
    }
};

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTypeShort = 3;

} // namespace

int exifOrientation(const std::uint8_t* data, std::size_t size)
{
    static const char kExifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
    // Six bytes of "Exif" header plus eight of TIFF header, which covers the fixed reads up to
    // u32(4).
    if (size < 6 + 8 || std::memcmp(data, kExifHeader, 6) != 0)
        return 1;
    TiffReader tiff {data + 6, size - 6, false};
    if (tiff.data[0] == 'I' && tiff.data[1] == 'I')
        tiff.littleEndian = true;
    else if (!(tiff.data[0] == 'M' && tiff.data[1] == 'M'))
        return 1;
    if (tiff.u16(2) != 42)
        return 1;
    const std::uint64_t ifd = tiff.u32(4);
    if (!tiff.has(ifd, 2))
        return 1;
    const unsigned count = tiff.u16(ifd);
    for (unsigned i = 0; i < count; ++i) {
        // Entries of 12 bytes follow the two-byte count: with ifd = 8, entry 1 starts at 8 + 2 +
        // 12 = 22.
        const std::uint64_t entry = ifd + 2 + std::uint64_t(i) * 12;
        if (!tiff.has(entry, 12))
            return 1;
        if (tiff.u16(entry) != kOrientationTag)
            continue;
        if (tiff.u16(entry + 2) != kTypeShort)
            return 1;
        // A short sits in the first two bytes of the four-byte value field in either byte order,
        // so u16 is right where u32 would fail for big-endian data.
        const int value = tiff.u16(entry + 8);
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}

bool orientationSwapsAxes(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QImage applyExifOrientation(const QImage& image, int orientation)
{
    // Each orientation is a mirror step followed by an optional quarter turn
    // clockwise, in the order the Exif standard defines them.
    bool mirrorHorizontally = false, mirrorVertically = false;
    int quarterTurns = 0;
    switch (orientation) {
    case 2:
        mirrorHorizontally = true;
        break;
    case 3:
        quarterTurns = 2;
        break;
    case 4:
        mirrorVertically = true;
        break;
    // The pixel at (x, y) ends at (y, x), a mirror along the main diagonal.
    case 5:
        mirrorVertically = true;
        quarterTurns = 1;
        break;
    case 6:
        quarterTurns = 1;
        break;
    case 7:
        mirrorHorizontally = true;
        quarterTurns = 1;
        break;
    case 8:
        quarterTurns = 3;
        break;
    default:
        return image;
    }
    QImage result =
        (mirrorHorizontally || mirrorVertically) ? image.mirrored(mirrorHorizontally, mirrorVertically) : image;
    // The turn must come after the mirror: turning first would make case 5 give the result of case
    // 7.
    if (quarterTurns != 0)
        result = result.transformed(QTransform().rotate(90.0 * quarterTurns));
    return result;
}

} // namespace platform::pictures
