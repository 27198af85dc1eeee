// Our own 1/8 scale JPEG decoder against libjpeg's: the same pixels to the
// bit, for every sampling it reads, with and without restart markers, split
// between two threads or not, and on damaged data (where either decoder may
// end up reading it, the picture must be libjpeg's).
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/jpeg_eighth_scale.h"
#include "platform/pictures/jpeg_huffman.h"
#include "support/libjpeg_reference.h"

#include <QFile>
#include <QImage>
#include <csetjmp>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

#include <jpeglib.h>

using platform::pictures::decodeAtEighthScale;
using platform::pictures::decodeJpeg;
using platform::pictures::DecodeFailure;
using platform::pictures::jpeg::SplitScan;
using libjpeg_reference::firstDifference;
using libjpeg_reference::libjpegAtEighth;
using libjpeg_reference::ourDecoderAtEighth;

namespace {

struct Encoding {
    int lumaAcross = 2; // luma sampling; chroma is always 1x1
    int lumaDown = 2;
    bool grey = false;
    int quality = 90;
    int restartInterval = 0; // in units of blocks
};

// Smooth colour fields with noise, running into saturated corners so that
// the colour conversion clamps.
QImage noisyPicture(QSize size, unsigned seed)
{
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = int(random() % 41) - 20;
            const int r = x * 300 / size.width() - 20 + noise;
            const int g = y * 300 / size.height() - 20 - noise;
            const int b = (x + y) % 97 * 3 + noise;
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

QByteArray encode(const QImage& picture, const Encoding& encoding)
{
    libjpeg_reference::MemoryWriter writer;
    jpeg_compress_struct& info = writer.info;
    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, encoding.quality, TRUE);
    if (encoding.grey)
        jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    info.comp_info[0].h_samp_factor = encoding.lumaAcross;
    info.comp_info[0].v_samp_factor = encoding.lumaDown;
    info.restart_interval = unsigned(encoding.restartInterval);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(picture.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return writer.bytes();
}

struct Case {
    const char* name;
    QSize size;
    Encoding encoding;
};

TEST(JpegEighthScaleTest, GivesLibjpegsPixelsForEverySamplingItReads)
{
    const Case cases[] = {
        {"4:2:0", {1013, 757}, {}},
        {"4:2:2", {1013, 757}, {2, 1}},
        {"4:4:4", {1013, 757}, {1, 1}},
        {"grey", {1013, 757}, {1, 1, true}},
        {"4:2:0 quality 100", {640, 480}, {2, 2, false, 100}},
        {"4:2:0 quality 3", {640, 480}, {2, 2, false, 3}},
        {"4:2:0 restart every 7 units", {1013, 757}, {2, 2, false, 90, 7}},
        {"4:2:2 restart every unit", {333, 211}, {2, 1, false, 90, 1}},
        {"one pixel", {1, 1}, {}},
        {"one unit and a bit", {17, 9}, {}},
        {"large enough to split", {2400, 1800}, {2, 2, false, 95}},
        {"large enough to split, 4:2:2", {2400, 1800}, {2, 1, false, 95}},
        {"large enough to split at restarts", {2400, 1800}, {2, 2, false, 95, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = encode(noisyPicture(c.size, 7), c.encoding);
        const std::optional<QImage> theirs = libjpegAtEighth(bytes);
        ASSERT_TRUE(theirs);
        for (SplitScan split : {SplitScan::never, SplitScan::always}) {
            const std::optional<QImage> ours = ourDecoderAtEighth(bytes, split);
            ASSERT_TRUE(ours) << "left to libjpeg";
            EXPECT_EQ(firstDifference(*ours, *theirs), "") << (split == SplitScan::always ? "two threads" : "one thread");
        }
    }
}

TEST(JpegEighthScaleTest, LeavesOtherFilesToLibjpeg)
{
    const QImage picture = noisyPicture({200, 120}, 3);
    Encoding sampling411;
    sampling411.lumaAcross = 4;
    sampling411.lumaDown = 1;
    EXPECT_FALSE(ourDecoderAtEighth(encode(picture, sampling411), SplitScan::always));

    QByteArray cut = encode(picture, {});
    cut.chop(cut.size() / 3);
    EXPECT_FALSE(ourDecoderAtEighth(cut, SplitScan::always)) << "a file cut short is libjpeg's to pad";
}

// Tables libjpeg refuses are refused: a code of all ones, or more codes of a
// length than there are.
TEST(JpegEighthScaleTest, HuffmanTablesLibjpegRefusesAreRefused)
{
    struct TableCase {
        const char* name;
        std::vector<std::pair<int, int>> counts; // length, codes of that length
        bool built;
    };
    const TableCase cases[] = {
        {"one code of each length up to 16", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {16, 1}}, true},
        {"both codes of length 1, the second all ones", {{1, 2}}, false},
        {"more codes of length 3 than fit after length 1", {{1, 1}, {3, 5}}, false},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint8_t counts[17] = {};
        std::uint8_t symbols[256] = {};
        for (const auto& [length, count] : c.counts)
            counts[length] = std::uint8_t(count);
        EXPECT_EQ(platform::pictures::jpeg::HuffmanTable::build(counts, symbols, false).has_value(), c.built);
    }
}

// Coefficients set as no encoder would, through libjpeg's coefficient API:
// chroma values that leave the 16-bit range libjpeg's vector transform works
// in, where its scalar and vector code part ways.
QByteArray withChromaCoefficients(const QByteArray& original, JCOEF value)
{
    const auto reader = std::make_unique<libjpeg_reference::Reader>();
    if (setjmp(reader->escape) != 0)
        return {};
    jpeg_mem_src(&reader->info, reinterpret_cast<const unsigned char*>(original.constData()),
                 static_cast<unsigned long>(original.size()));
    jpeg_read_header(&reader->info, TRUE);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&reader->info);
    libjpeg_reference::MemoryWriter writer;
    jpeg_copy_critical_parameters(&reader->info, &writer.info);
    writer.info.optimize_coding = TRUE;
    for (int c = 1; c < 3; ++c) {
        const jpeg_component_info& component = reader->info.comp_info[c];
        for (JDIMENSION row = 0; row < component.height_in_blocks; ++row) {
            JBLOCKARRAY blocks = (*reader->info.mem->access_virt_barray)(
                reinterpret_cast<j_common_ptr>(&reader->info), coefficients[c], row, 1, TRUE);
            for (JDIMENSION column = 0; column < component.width_in_blocks; ++column)
                if ((row + column) % 3 == 0)
                    for (int k : {1, 8, 9, 63})
                        blocks[0][column][k] = JCOEF(value * ((k % 2) * 2 - 1));
        }
    }
    jpeg_write_coefficients(&writer.info, coefficients);
    jpeg_finish_compress(&writer.info);
    return writer.bytes();
}

TEST(JpegEighthScaleTest, ChromaBeyondTheVectorRangeIsLibjpegs)
{
    Encoding coarse;
    coarse.quality = 10;
    const QByteArray original = encode(noisyPicture({320, 240}, 5), coarse);
    for (JCOEF value : {40, 300, 1023}) {
        SCOPED_TRACE(value);
        const QByteArray bytes = withChromaCoefficients(original, value);
        ASSERT_FALSE(bytes.isEmpty());
        const std::optional<QImage> theirs = libjpegAtEighth(bytes);
        ASSERT_TRUE(theirs);
        EXPECT_EQ(firstDifference(decodeJpeg(bytes, {40, 30}).pixels, *theirs), "");
    }
}

// 0xFF 0xFF 0x00 in the data, which the standard does not allow: libjpeg's
// fast path reads it as a marker and its careful path as a data byte, and the
// picture depends on which ran where. Found by fuzzing; left to libjpeg.
TEST(JpegEighthScaleTest, FillBytesBeforeAStuffedByteAreLibjpegs)
{
    QFile file(QStringLiteral(PG_TEST_DATA_DIR "/jpeg/fill_bytes_before_stuffed_ff.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(ourDecoderAtEighth(bytes, SplitScan::never));
    const std::optional<QImage> theirs = libjpegAtEighth(bytes);
    ASSERT_TRUE(theirs);
    EXPECT_EQ(firstDifference(decodeJpeg(bytes, {20, 10}).pixels, *theirs), "");
}

// Damage anywhere in the data: whichever decoder reads the file, the picture
// is libjpeg's, and a file libjpeg refuses is refused.
TEST(JpegEighthScaleTest, DamagedDataGivesLibjpegsPicture)
{
    const QImage picture = noisyPicture({2400, 1800}, 11);
    for (int restartInterval : {0, 40}) {
        Encoding encoding;
        encoding.quality = 95;
        encoding.restartInterval = restartInterval;
        const QByteArray original = encode(picture, encoding);
        std::mt19937 random(unsigned(restartInterval) + 5);
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(testing::Message() << "restart interval " << restartInterval << ", round " << round);
            QByteArray bytes = original;
            const int damaged = 1 + round % 4;
            for (int i = 0; i < damaged; ++i) {
                const qsizetype at = 1000 + qsizetype(random() % unsigned(bytes.size() - 1000));
                bytes[at] = char(random());
            }
            const std::optional<QImage> theirs = libjpegAtEighth(bytes);
            try {
                const QImage ours = decodeJpeg(bytes, {300, 225}).pixels;
                ASSERT_TRUE(theirs) << "libjpeg refuses the file";
                EXPECT_EQ(firstDifference(ours, *theirs), "");
            } catch (const DecodeFailure&) {
                EXPECT_FALSE(theirs) << "libjpeg reads the file";
            }
        }
    }
}

} // namespace
