/*
 * Builds damaged or overclaiming pictures byte by byte, along with two sound photos to measure
 * them against. A real encoder first writes a small valid file, and a helper then overwrites the
 * size fields in its header; bitmaps, icon directories and metafiles are laid out by hand at fixed
 * offsets. hostilePictures() gathers the results into a table that pairs each file with its
 * decoder's extension, the size to show it at and whether it should be drawn. Nothing is cached or
 * shared between calls, and the fixed noise seed gives the encoders the same pixels every time.
 */
#include "pictures/support/hostile_pictures.h"

#include "pictures/support/libjpeg_reference.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <QRandomGenerator>

namespace test_support {
namespace {

// The place every table entry but one is decoded for; that one asks for 64x64 instead.
const QSize kTile(200, 150);

// Noise over gradients: compresses like a photo, so a JPEG of it holds
// about as many bytes a pixel as a camera's.
QImage photoLike(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed makes the noise repeat from run to run, so sizes and cut points derived from
    // the encoded bytes do not drift.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = int(random.bounded(48));
            // The mask wraps instead of clamping: at x = 1599 of 1600 the gradient gives 254, and
            // noise of 47 makes 301, stored as 45. These jumps near the bright edges add detail
            // that is costly to compress.
            row[x] = qRgb((x * 255 / size.width() + noise) & 0xff, (y * 255 / size.height() + noise) & 0xff,
                          (noise * 3) & 0xff);
        }
    }
    return image;
}

QByteArray encodeJpeg(const QImage& image, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// Written by libjpeg with arithmetic coding, which Qt's writer cannot do.
QByteArray encodeArithmeticJpeg(const QImage& image)
{
    // Three packed bytes a pixel in red, green, blue order, as the component count and colour
    // space below promise libjpeg. Rows may be padded, so each is fetched by its own scan line.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    libjpeg_reference::MemoryWriter writer;
    writer.info.image_width = JDIMENSION(rgb.width());
    writer.info.image_height = JDIMENSION(rgb.height());
    writer.info.input_components = 3;
    writer.info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; arithmetic coding is
    // chosen afterwards because this call would reset it.
    jpeg_set_defaults(&writer.info);
    writer.info.arith_code = TRUE;
    jpeg_start_compress(&writer.info, TRUE);
    for (int y = 0; y < rgb.height(); ++y) {
        // libjpeg's row type is not const, though compression only reads the samples.
        auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(y));
        jpeg_write_scanlines(&writer.info, &row, 1);
    }
    // The memory destination publishes its final pointer and length only here, so bytes() must
    // come after. It copies the data, which therefore outlives the writer.
    jpeg_finish_compress(&writer.info);
    return writer.bytes();
}

// The frame header (baseline, progressive or arithmetic-coded) rewritten to
// claim another size.
QByteArray claimingSize(QByteArray jpeg, int width, int height)
{
    // Marker kinds are tried in turn, and the first found is patched; a file with none comes back
    // unchanged. The array is taken by value, so the caller's bytes stay as they were and can be
    // reused for another claim.
    qsizetype frame = -1;
    for (const char* marker : {"\xff\xc0", "\xff\xc2", "\xff\xc9", "\xff\xca"}) {
        frame = jpeg.indexOf(QByteArray(marker, 2));
        if (frame >= 0)
            break;
    }
    if (frame < 0)
        return jpeg;
    // After the two marker bytes come a two-byte length and one byte of precision, which puts the
    // height at 5 and the width at 7. Both fields are 16 bits wide, so a claim may not exceed
    // 65535.
    qToBigEndian<quint16>(quint16(height), jpeg.data() + frame + 5);
    qToBigEndian<quint16>(quint16(width), jpeg.data() + frame + 7);
    return jpeg;
}

QByteArray bitmapHeader(qint32 width, qint32 height, quint16 bits, quint32 compression, qsizetype fileSize)
{
    // 14 bytes of file header and 40 of information header. Fields not written below stay zero,
    // including the colour count, where zero means a full palette for the depth.
    QByteArray header(54, '\0');
    char* data = header.data();
    data[0] = 'B';
    data[1] = 'M';
    qToLittleEndian<quint32>(quint32(fileSize), data + 2);
    // Where the pixels start: 54 + 1024 = 1078 at 8 bits, with 256 palette entries of four bytes,
    // and 54 at 24 bits, which has no palette.
    qToLittleEndian<quint32>(54 + (bits <= 8 ? 4u << bits : 0u), data + 10);
    qToLittleEndian<quint32>(40, data + 14);
    qToLittleEndian<qint32>(width, data + 18);
    qToLittleEndian<qint32>(height, data + 22);
    qToLittleEndian<quint16>(1, data + 26);
    qToLittleEndian<quint16>(bits, data + 28);
    qToLittleEndian<quint32>(compression, data + 30);
    return header;
}

// A bitmap header claiming width×height followed by `dataBytes` of pixels.
QByteArray bitmapClaiming(qint32 width, qint32 height, quint16 bits, quint32 compression, int dataBytes)
{
    // Must agree with the pixel offset bitmapHeader() works out, or the pixels would be read from
    // the wrong place.
    const int paletteBytes = bits <= 8 ? 4 << bits : 0;
    const qsizetype size = 54 + paletteBytes + dataBytes;
    QByteArray file = bitmapHeader(width, height, bits, compression, size);
    file += QByteArray(paletteBytes, '\x40');
    QByteArray pixels(dataBytes, '\x11');
    if (compression == 1) { // RLE8: runs of 255 pixels, two bytes each
        // 300 bytes make 150 runs, or 38250 pixels, against the 81 million that 9000x9000 claims.
        // An odd last byte would keep its filler value.
        for (int i = 0; i + 1 < dataBytes; i += 2) {
            pixels[i] = char(0xff);
            pixels[i + 1] = char(i & 0xff);
        }
    }
    return file + pixels;
}

// The checksum PNG chunks carry (CRC-32 of their type and data).
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        // Widened through quint8, since a negative char would otherwise spread its sign into the
        // upper 24 bits.
        crc ^= quint8(byte);
        // The subtraction yields all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// An icon whose one entry is a PNG claiming width×height.
QByteArray iconWithPngClaiming(quint32 width, quint32 height)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photoLike({10, 10}).save(&buffer, "png");
    // The PNG's 8-byte signature, chunk length and chunk type fill the first 16 bytes; width and
    // height follow. Both must be patched before the checksum, which covers 17 bytes from offset
    // 12: the type and 13 bytes of data.
    qToBigEndian<quint32>(width, png.data() + 16);
    qToBigEndian<quint32>(height, png.data() + 20);
    // The header chunk's checksum made right again, so that the claim is
    // believed rather than refused as a damaged chunk.
    qToBigEndian<quint32>(crc32(png.mid(12, 17)), png.data() + 29);
    // A 6-byte directory and one 16-byte entry, so the PNG begins at 22. The entry's own width and
    // height bytes stay zero, which stands for 256 in an icon; the huge claim is in the PNG alone.
    QByteArray file(6 + 16, '\0');
    qToLittleEndian<quint16>(1, file.data() + 2);
    qToLittleEndian<quint16>(1, file.data() + 4);
    qToLittleEndian<quint16>(32, file.data() + 6 + 6);
    qToLittleEndian<quint32>(quint32(png.size()), file.data() + 6 + 8);
    qToLittleEndian<quint32>(22, file.data() + 6 + 12);
    return file + png;
}

void appendWords(QByteArray& bytes, std::initializer_list<int> words)
{
    // Each value keeps its low 16 bits, so signed coordinates and unsigned words can share a list:
    // -32768 is stored as 0x8000.
    for (int word : words) {
        char pair[2];
        qToLittleEndian<quint16>(quint16(word), pair);
        bytes.append(pair, 2);
    }
}

// A placeable metafile whose bounds span the whole 16-bit plane at one unit
// an inch: 32767 inches wide, drawn with one rectangle across it.
QByteArray metafileWithHugeBounds()
{
    QByteArray records;
    // A record starts with its length in 16-bit words, low half first, counting the three words of
    // its own head. The window origin with two parameters is 5 words long; the rectangle with four
    // is 7, the largest size, which the file header below repeats.
    auto record = [&records](int function, std::initializer_list<int> words) {
        appendWords(records, {int(3 + words.size()), 0, function});
        appendWords(records, words);
    };
    record(0x020B, {-32768, -32768}); // window origin
    record(0x020C, {32767, 32767}); // window extent
    record(0x02FC, {0, 0x00ff, 0, 0}); // red brush
    record(0x012D, {0}); // select it
    record(0x041B, {32767, 32767, -32768, -32768}); // rectangle
    record(0x0000, {});
    QByteArray file;
    appendWords(file, {0xCDD7, 0x9AC6, 0, -32768, -32768, 32767, 32767, 1, 0, 0});
    // The placeable header ends with the XOR of its ten preceding words. The paired bounds cancel
    // out, leaving 0xCDD7 ^ 0x9AC6 ^ 1 = 0x5710.
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(file.constData() + 2 * i);
    appendWords(file, {checksum});
    // Counted in words once all records are in: 9 for the header plus 31 for the records gives 40.
    // The placeable header in front is not included.
    const int words = 9 + int(records.size() / 2);
    appendWords(file, {1, 9, 0x0300, words & 0xffff, words >> 16, 1, 7, 0, 0});
    return file + records;
}

// An enhanced metafile whose header claims bounds and a frame a million
// units across, with nothing drawn.
QByteArray enhancedMetafileWithHugeBounds()
{
    QByteArray header(88, '\0');
    char* data = header.data();
    qToLittleEndian<quint32>(1, data);
    qToLittleEndian<quint32>(88, data + 4);
    qToLittleEndian<qint32>(0, data + 8);
    qToLittleEndian<qint32>(0, data + 12);
    qToLittleEndian<qint32>(1'000'000, data + 16);
    qToLittleEndian<qint32>(1'000'000, data + 20);
    qToLittleEndian<qint32>(0, data + 24);
    qToLittleEndian<qint32>(0, data + 28);
    // The frame is in hundredths of a millimetre, so 100,000,000 is one kilometre, while the
    // bounds above are in device units.
    qToLittleEndian<qint32>(100'000'000, data + 32);
    qToLittleEndian<qint32>(100'000'000, data + 36);
    qToLittleEndian<quint32>(0x464D4520, data + 40);
    qToLittleEndian<quint32>(0x10000, data + 44);
    qToLittleEndian<quint32>(88 + 20, data + 48);
    qToLittleEndian<quint16>(2, data + 56);
    // The reference device, in pixels and then millimetres: 1920 over 320 and 1080 over 180 both
    // give 6 pixels a millimetre.
    qToLittleEndian<qint32>(1920, data + 72);
    qToLittleEndian<qint32>(1080, data + 76);
    qToLittleEndian<qint32>(320, data + 80);
    qToLittleEndian<qint32>(180, data + 84);
    // The closing record repeats its own size in its last four bytes; the file size in the header
    // counts these 20 bytes too.
    QByteArray end(20, '\0');
    qToLittleEndian<quint32>(14, end.data());
    qToLittleEndian<quint32>(20, end.data() + 4);
    qToLittleEndian<quint32>(16, end.data() + 16);
    return header + end;
}

} // namespace

QByteArray soundPhotoJpeg()
{
    return encodeJpeg(photoLike({1600, 1200}), false);
}

QByteArray phonePhotoJpeg()
{
    // Encoded afresh on each call from an image of about 192 MB, so a caller needing it repeatedly
    // should keep the result.
    return encodeJpeg(photoLike({8000, 6000}), true);
}

std::vector<HostilePicture> hostilePictures()
{
    const QByteArray small = encodeJpeg(photoLike({32, 32}), false);
    const QByteArray smallProgressive = encodeJpeg(photoLike({32, 32}), true);
    const QByteArray photo = soundPhotoJpeg();
    // The start of the baseline photo's only scan. Cutting 40 bytes past it keeps every table and
    // the scan header, but hardly any coded pixels.
    const qsizetype scanStart = photo.indexOf(QByteArray("\xff\xda", 2));
    // About half a megabyte, enough data for 100 megapixels by the bytes a
    // single-scan file needs, but not for the coefficients it would keep.
    const QByteArray progressivePhoto = encodeJpeg(photoLike({1000, 750}), true);
    // Used twice below: patched to a huge claim that must be refused, and untouched to show that
    // arithmetic coding alone is no reason to refuse.
    const QByteArray arithmetic = encodeArithmeticJpeg(photoLike({64, 64}));
    // The same progressive bytes appear under three claims: 100 and 96 megapixels are to be
    // refused, 12 megapixels drawn, so the entries bracket the limit from both sides. The icon
    // width of 65536 is one more than 16 bits can hold, though a PNG's 32-bit field carries it.
    return {
        {"JPEG claiming 65500x65500", "jpg", claimingSize(small, 65500, 65500), kTile, false},
        {"progressive JPEG claiming 65500x65500", "jpg", claimingSize(smallProgressive, 65500, 65500), kTile, false},
        {"JPEG claiming 65500x65500 for a 64x64 place", "jpg", claimingSize(small, 65500, 65500), {64, 64}, false},
        {"JPEG claiming 20000x20000", "jpg", claimingSize(small, 20000, 20000), kTile, false},
        {"JPEG photo cut at a tenth", "jpg", photo.left(photo.size() / 10), kTile, true},
        {"JPEG photo cut after its headers", "jpg", photo.left(scanStart + 40), kTile, true},
        {"BMP claiming 9000x9000, 24 bits", "bmp", bitmapClaiming(9000, 9000, 24, 0, 300), kTile, false},
        {"BMP claiming 9000x9000, RLE8", "bmp", bitmapClaiming(9000, 9000, 8, 1, 300), kTile, false},
        {"ICO whose PNG claims 65500x65500", "ico", iconWithPngClaiming(65500, 65500), kTile, false},
        {"ICO whose PNG claims 65536x256", "ico", iconWithPngClaiming(65536, 256), kTile, false},
        {"progressive JPEG claiming 10000x10000", "jpg", claimingSize(progressivePhoto, 10000, 10000), kTile, false},
        {"progressive JPEG claiming 16000x6000", "jpg", claimingSize(progressivePhoto, 16000, 6000), kTile, false},
        {"progressive JPEG claiming 4000x3000", "jpg", claimingSize(progressivePhoto, 4000, 3000), kTile, true},
        {"arithmetic-coded JPEG claiming 24000x24000", "jpg", claimingSize(arithmetic, 24000, 24000), kTile, false},
        {"arithmetic-coded JPEG of 64x64", "jpg", arithmetic, kTile, true},
        {"WMF with bounds of 32767 inches", "wmf", metafileWithHugeBounds(), kTile, true},
        {"EMF with bounds of a kilometre", "emf", enhancedMetafileWithHugeBounds(), kTile, true},
    };
}

} // namespace test_support
