// JPEG decoding through libjpeg: scale choice, orientation, colour spaces,
// damaged and oversized files.
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/exif_orientation.h"
#include "platform/pictures/jpeg_decoder.h"
#include "pictures/support/libjpeg_reference.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

#include <jpeglib.h>

using platform::pictures::chooseDctScaleEighths;
using platform::pictures::decodeJpeg;
using platform::pictures::DecodeFailure;

namespace {

QByteArray encodeWithQt(const QImage& image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// Four quadrants: red top left, green top right, blue bottom left, white
// bottom right, so any turn or mirror shows in the corners.
QImage quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const int w = size.width() / 2, h = size.height() / 2;
    image.fill(Qt::white);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (y < h)
                image.setPixel(x, y, x < w ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
            else if (x < w)
                image.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    return image;
}

bool near(QRgb actual, QRgb expected, int tolerance = 40)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
        std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
        std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// An APP1 Exif segment holding only the orientation tag, little-endian TIFF.
QByteArray exifSegment(int orientation)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const char entry[] = {1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, char(orientation), 0, 0, 0, 0, 0, 0, 0};
    tiff.append(entry, sizeof entry); // count, one entry, next IFD 0
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    const int length = int(payload.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xff));
    return segment + payload;
}

QByteArray withOrientation(const QByteArray& jpeg, int orientation)
{
    return jpeg.left(2) + exifSegment(orientation) + jpeg.mid(2);
}

struct LibjpegOptions {
    J_COLOR_SPACE space = JCS_RGB;
    bool arithmetic = false;
};

// Writes `pixels` (components per pixel as the colour space says) with
// libjpeg itself, for colour spaces and codings Qt does not write.
QByteArray encodeWithLibjpeg(int width, int height, const std::vector<JSAMPLE>& pixels, LibjpegOptions options)
{
    libjpeg_reference::MemoryWriter writer;
    jpeg_compress_struct& info = writer.info;
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = options.space == JCS_CMYK ? 4 : options.space == JCS_GRAYSCALE ? 1 : 3;
    info.in_color_space = options.space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    info.arith_code = options.arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    const int stride = width * info.input_components;
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(pixels.data() + std::size_t(info.next_scanline) * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return writer.bytes();
}

struct ScaleCase {
    QSize upright, shown;
    int expectedEighths;
};

const ScaleCase kScaleCases[] = {
    {{4000, 3000}, {257, 257}, 1}, // 500×375 still covers the tile
    {{4000, 3000}, {501, 375}, 2}, // 1/8 gives 500 wide, one short
    {{4000, 3000}, {}, 8}, // no shown size: full resolution
    {{4000, 3000}, {4000, 3000}, 8}, // shown at full size
    {{4000, 3000}, {3501, 10}, 8}, // 7/8 gives 3500 wide, one short
    {{4000, 3000}, {5000, 5000}, 8}, // larger than the file: never upscaled
    {{4001, 3000}, {501, 1}, 1}, // libjpeg rounds 500.125 up to 501
    {{3000, 4000}, {257, 343}, 1}, // portrait, upright size given
};

} // namespace

// The smallest eighth whose output still covers the shown size both ways.
TEST(PictureJpeg, DctScaleIsTheSmallestThatCoversTheShownSize)
{
    for (const ScaleCase& row : kScaleCases) {
        SCOPED_TRACE(testing::Message() << row.upright.width() << "x" << row.upright.height() << " shown "
                                        << row.shown.width() << "x" << row.shown.height());
        EXPECT_EQ(chooseDctScaleEighths(row.upright, row.shown), row.expectedEighths);
    }
}

// A camera-sized photo shown as a 257×257 tile decodes at 1/8: 500×375.
TEST(PictureJpeg, CameraPhotoForATileDecodesAtOneEighth)
{
    const QByteArray jpeg = encodeWithQt(quadrants({4000, 3000}));
    const platform::Picture tile = decodeJpeg(jpeg, {257, 257});
    EXPECT_EQ(tile.pixels.size(), QSize(500, 375));
    EXPECT_TRUE(tile.reduced);
    EXPECT_TRUE(near(tile.pixels.pixel(10, 10), qRgb(255, 0, 0)));
    const platform::Picture full = decodeJpeg(jpeg, {});
    EXPECT_EQ(full.pixels.size(), QSize(4000, 3000));
    EXPECT_FALSE(full.reduced);
    EXPECT_EQ(full.pixels.format(), QImage::Format_RGB32);
}

struct OrientationCase {
    int orientation;
    QRgb topLeft;
    bool swapsAxes;
};

const OrientationCase kOrientationCases[] = {
    {1, qRgb(255, 0, 0), false},     {2, qRgb(0, 255, 0), false}, // mirrored
    {3, qRgb(255, 255, 255), false}, {4, qRgb(0, 0, 255), false}, // turned half, flipped
    {5, qRgb(255, 0, 0), true},      {6, qRgb(0, 0, 255), true}, // transposed, quarter clockwise
    {7, qRgb(255, 255, 255), true},  {8, qRgb(0, 255, 0), true}, // transversed, quarter anticlockwise
};

// Phone photos stand upright: each EXIF orientation turns and mirrors the
// pixels as the camera recorded.
TEST(PictureJpeg, ExifOrientationStandsThePictureUpright)
{
    const QByteArray jpeg = encodeWithQt(quadrants({64, 32}));
    for (const OrientationCase& row : kOrientationCases) {
        SCOPED_TRACE(row.orientation);
        const QImage upright = decodeJpeg(withOrientation(jpeg, row.orientation), {}).pixels;
        EXPECT_EQ(upright.size(), row.swapsAxes ? QSize(32, 64) : QSize(64, 32));
        EXPECT_TRUE(near(upright.pixel(2, 2), row.topLeft)) << std::hex << upright.pixel(2, 2);
    }
}

// The scale is chosen for the upright picture: an 800×400 file turned a
// quarter and shown 100×200 decodes at 1/4, not at 1/2.
TEST(PictureJpeg, ScaleAccountsForAQuarterTurn)
{
    const QByteArray jpeg = withOrientation(encodeWithQt(quadrants({800, 400})), 6);
    const platform::Picture picture = decodeJpeg(jpeg, {100, 200});
    EXPECT_EQ(picture.pixels.size(), QSize(100, 200));
    EXPECT_TRUE(near(picture.pixels.pixel(5, 5), qRgb(0, 0, 255)));
}

struct ExifCase {
    const char* name;
    QByteArray payload;
};

// Damaged Exif blocks read as upright and never read past their end.
TEST(PictureJpeg, DamagedExifReadsAsUpright)
{
    const QByteArray good = exifSegment(6).mid(4);
    const ExifCase cases[] = {
        {"empty", QByteArray()},
        {"header only", QByteArray("Exif\0\0", 6)},
        {"cut inside the entry", good.left(good.size() - 8)},
        {"unknown byte order", QByteArray("Exif\0\0XX*\0\x08\0\0\0", 14)},
        {"directory past the end", QByteArray("Exif\0\0II*\0\xff\xff\xff\x7f", 14)},
        {"many entries, few bytes", QByteArray("Exif\0\0II*\0\x08\0\0\0\xff\xff", 16)},
        {"orientation out of range", QByteArray(good).replace(good.size() - 8, 1, "\x09")},
    };
    for (const ExifCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A copy on the heap of exactly the payload's size, so ASan sees over-reads.
        std::vector<std::uint8_t> exact(row.payload.begin(), row.payload.end());
        EXPECT_EQ(platform::pictures::exifOrientation(exact.data(), exact.size()), 1);
    }
    std::vector<std::uint8_t> exact(good.begin(), good.end());
    EXPECT_EQ(platform::pictures::exifOrientation(exact.data(), exact.size()), 6);
}

// Baseline, progressive, arithmetic-coded and grayscale files all decode to
// the colours they hold.
TEST(PictureJpeg, CodingsAndColourSpacesDecodeToTheirColours)
{
    const int w = 32, h = 16;
    std::vector<JSAMPLE> orange(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < orange.size(); i += 3) {
        orange[i] = 255;
        orange[i + 1] = 128;
        orange[i + 2] = 0;
    }
    const std::vector<JSAMPLE> gray(std::size_t(w) * h, 100);
    QImage orangeImage(w, h, QImage::Format_RGB32);
    orangeImage.fill(qRgb(255, 128, 0));
    struct {
        const char* name;
        QByteArray jpeg;
        QRgb expected;
    } const cases[] = {
        {"baseline", encodeWithQt(orangeImage), qRgb(255, 128, 0)},
        {"progressive", encodeWithQt(orangeImage, true), qRgb(255, 128, 0)},
        {"arithmetic", encodeWithLibjpeg(w, h, orange, {JCS_RGB, true}), qRgb(255, 128, 0)},
        {"grayscale", encodeWithLibjpeg(w, h, gray, {JCS_GRAYSCALE, false}), qRgb(100, 100, 100)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QImage pixels = decodeJpeg(row.jpeg, {}).pixels;
        EXPECT_EQ(pixels.format(), QImage::Format_RGB32);
        EXPECT_TRUE(near(pixels.pixel(w / 2, h / 2), row.expected, 6)) << std::hex << pixels.pixel(w / 2, h / 2);
    }
}

// Adobe writes CMYK inverted; red ink-wise is no cyan, full magenta and
// yellow, no black, which an Adobe file stores as 255, 0, 0, 255.
TEST(PictureJpeg, AdobeInvertedCmykComesOutInTheRightColours)
{
    const int w = 16, h = 16;
    std::vector<JSAMPLE> red(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < red.size(); i += 4) {
        red[i] = 255;
        red[i + 1] = 0;
        red[i + 2] = 0;
        red[i + 3] = 255;
    }
    const QByteArray jpeg = encodeWithLibjpeg(w, h, red, {JCS_CMYK, false});
    const QImage pixels = decodeJpeg(jpeg, {}).pixels;
    EXPECT_TRUE(near(pixels.pixel(8, 8), qRgb(255, 0, 0), 6)) << std::hex << pixels.pixel(8, 8);
}

// A file cut short shows what was read, at the full size, instead of failing.
TEST(PictureJpeg, TruncatedFileShowsWhatWasRead)
{
    const QByteArray jpeg = encodeWithQt(quadrants({256, 256}));
    const platform::Picture picture = decodeJpeg(jpeg.left(jpeg.size() * 2 / 3), {});
    EXPECT_EQ(picture.pixels.size(), QSize(256, 256));
    EXPECT_TRUE(near(picture.pixels.pixel(10, 10), qRgb(255, 0, 0)));
}

// Damaged files fail with a reason naming JPEG and libjpeg's message.
TEST(PictureJpeg, DamagedFilesFailWithLibjpegsMessage)
{
    const QByteArray jpeg = encodeWithQt(quadrants({64, 64}));
    const QByteArray cases[] = {
        QByteArray("\xff\xd8", 2), // start marker only
        QByteArray("not a jpeg"), // no start marker
        jpeg.left(40), // cut inside the headers
        QByteArray(), // nothing at all
    };
    for (const QByteArray& bytes : cases) {
        try {
            decodeJpeg(bytes, {});
            ADD_FAILURE() << "decoded " << bytes.size() << " damaged bytes";
        } catch (const DecodeFailure& failure) {
            EXPECT_TRUE(failure.reason().startsWith(QLatin1String("damaged JPEG data: ")))
                << failure.reason().toStdString();
        }
    }
}

// A header claiming 12000×12000 is refused at full size, naming the limit,
// but shown as a tile it decodes at 1/8 (1500×1500), within the limit. (The
// file is padded to a size that could hold such a picture.)
TEST(PictureJpeg, OneHundredMegapixelLimitAppliesAfterScaling)
{
    QByteArray jpeg = encodeWithQt(quadrants({64, 64}));
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(frame, 0);
    const char dimensions[] = {char(12000 >> 8), char(12000 & 0xff), char(12000 >> 8), char(12000 & 0xff)};
    jpeg.replace(frame + 5, 4, QByteArray(dimensions, 4));
    jpeg += QByteArray(12000 * 12000 / 256, '\0');
    try {
        decodeJpeg(jpeg, {});
        ADD_FAILURE() << "a 144-megapixel picture was decoded";
    } catch (const DecodeFailure& failure) {
        EXPECT_TRUE(failure.reason().contains(QLatin1String("100 megapixels"))) << failure.reason().toStdString();
    }
    EXPECT_EQ(decodeJpeg(jpeg, {1000, 1000}).pixels.size(), QSize(1500, 1500));
}
