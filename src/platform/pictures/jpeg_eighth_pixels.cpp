/*
 * Turns the coefficients of a decoded scan into RGB32 pixels, one row of units at a time. For each
 * such row decodeUnitRow fills a reusable UnitRow with luma and chroma samples, and renderUnitRows
 * converts these to pixels through lookup tables. eighthScalePixels allocates the picture and the
 * buffers and may give the upper and lower halves to two threads. Each thread has its own UnitRow
 * and writes its own rows of pixels, while the layout, the scan and the tables are only read. A
 * chroma block that finishChroma refuses ends its half and makes the whole result a null picture.
 */
#include "platform/pictures/jpeg_eighth_pixels.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace platform::pictures::jpeg {

namespace {

// libjpeg's conversion tables, with 16 fraction bits.
struct Tables {
    int crToRed[256];
    int cbToBlue[256];
    // The green parts stay in 16-bit fixed point, unlike red and blue, because two of them are
    // added before the shift. The rounding half is in cbToGreen alone, so the sum is rounded once.
    std::int64_t crToGreen[256];
    std::int64_t cbToGreen[256];

    Tables()
    {
        constexpr int kScaleBits = 16;
        constexpr std::int64_t kHalf = std::int64_t(1) << (kScaleBits - 1);
        const auto fix = [](double x) { return std::int64_t(x * (1 << kScaleBits) + 0.5); };
        for (int i = 0; i < 256; ++i) {
            const std::int64_t x = i - 128;
            // For i = 255, x is 127 and 1.402 × 127 = 178.05 gives 178; for i = 128 the result is
            // 0, so neutral chroma leaves the luma unchanged.
            crToRed[i] = int((fix(1.40200) * x + kHalf) >> kScaleBits);
            cbToBlue[i] = int((fix(1.77200) * x + kHalf) >> kScaleBits);
            crToGreen[i] = -fix(0.71414) * x;
            cbToGreen[i] = -fix(0.34414) * x + kHalf;
        }
    }
};

const Tables& tables()
{
    // Built on first use. C++ makes this initialisation safe when both rendering threads arrive
    // here together.
    static const Tables instance;
    return instance;
}

inline int clampSample(int value)
{
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

inline QRgb yccToRgb(const Tables& t, int y, int cb, int cr)
{
    // With y = 100, cb = 128 and cr = 228 the green offset is -71 and the red one 140, which gives
    // the colour (240, 29, 100).
    const int green = int((t.cbToGreen[cb] + t.crToGreen[cr]) >> 16);
    return qRgb(clampSample(y + t.crToRed[cr]), clampSample(y + green), clampSample(y + t.cbToBlue[cb]));
}

// The samples of one row of units: luma at the picture's 1/8 scale, chroma
// at its own.
struct UnitRow {
    // Two rows each, because a 4:2:0 unit is two output pixels high. The second row stays unused
    // for units one pixel high, and 4:2:2 chroma fills only the first half of its width.
    std::vector<std::uint8_t> luma[2];
    std::vector<std::uint8_t> cb[2];
    std::vector<std::uint8_t> cr[2];

    explicit UnitRow(std::size_t width)
    {
        for (int r = 0; r < 2; ++r) {
            luma[r].resize(width);
            cb[r].resize(width);
            cr[r].resize(width);
        }
    }
};

// False when a chroma block leaves the range where our transform is libjpeg's.
bool decodeUnitRow(const ScanLayout& layout, const DecodedScan& scan, int unitY, UnitRow& row)
{
    const int lumaFactor = layout.quant[0][0];
    for (int unitX = 0; unitX < layout.unitsAcross; ++unitX) {
        const long long unit = (long long)unitY * layout.unitsAcross + unitX;
        const DecodedRun& run = scan.runOf(unit);
        // Luma blocks lie in the unit left to right, then down. In 4:2:0, blocks 0 and 1 of unit 5
        // go to columns 10 and 11 of the first row, blocks 2 and 3 to the same columns of the
        // second.
        for (int down = 0; down < layout.lumaDown; ++down)
            for (int across = 0; across < layout.lumaAcross; ++across)
                row.luma[down][std::size_t(unitX * layout.lumaAcross + across)] =
                    oneByOne(dequantisedDc(run.dcOf(layout, unit, down * layout.lumaAcross + across), lumaFactor));
        if (layout.components == 1)
            continue;
        std::vector<std::uint8_t>* planes[2] = {row.cb, row.cr};
        for (int c = 0; c < 2; ++c) {
            const int factor = layout.quant[std::size_t(c + 1)][0];
            // The chroma blocks follow the luma ones: in 4:2:0, block 4 is Cb and block 5 is Cr.
            const std::int32_t value = run.dcOf(layout, unit, layout.lumaBlocks() + c);
            if (!layout.chromaTwoByTwo) {
                planes[c][0][std::size_t(unitX)] = oneByOne(dequantisedDc(value, factor));
                continue;
            }
            // A 4:2:0 chroma block covers 2×2 output pixels, so it needs more than its DC value
            // and yields four samples.
            std::uint8_t pixels[2][2];
            if (!finishChroma(run.chromaOf(unit, c), dequantisedDc(value, factor), pixels))
                return false;
            for (int r = 0; r < 2; ++r) {
                planes[c][r][std::size_t(unitX * 2)] = pixels[r][0];
                planes[c][r][std::size_t(unitX * 2 + 1)] = pixels[r][1];
            }
        }
    }
    return true;
}

// The picture's rows of units [firstRow, endRow), into pixels laid out as a
// QImage's. (A QImage's own row access may not be shared between threads.)
bool renderUnitRows(const ScanLayout& layout, const DecodedScan& scan, int firstRow, int endRow, UnitRow& row,
                    uchar* pixels, qsizetype bytesPerLine)
{
    const Tables& t = tables();
    // 4:2:2 chroma covers two luma pixels across; otherwise one.
    const int chromaShift = !layout.chromaTwoByTwo && layout.lumaAcross == 2 ? 1 : 0;
    // Chroma rows of 4:2:2 and 4:4:4 units are one per unit row.
    const int chromaRows = layout.chromaTwoByTwo ? 2 : 1;
    const int width = layout.outputWidth;
    for (int unitY = firstRow; unitY < endRow; ++unitY) {
        if (!decodeUnitRow(layout, scan, unitY, row))
            return false;
        for (int down = 0; down < layout.lumaDown; ++down) {
            const int y = unitY * layout.lumaDown + down;
            // The last row of units may reach below the picture: 5 output rows in 4:2:0 take 3
            // units, whose sixth row is dropped here. Spare columns are dropped by stopping at
            // `width`.
            if (y >= layout.outputHeight)
                break;
            auto* out = reinterpret_cast<QRgb*>(pixels + y * bytesPerLine);
            const std::uint8_t* luma = row.luma[down].data();
            if (layout.components == 1) {
                for (int x = 0; x < width; ++x)
                    out[x] = qRgb(luma[x], luma[x], luma[x]);
                continue;
            }
            const std::uint8_t* cb = row.cb[down % chromaRows].data();
            const std::uint8_t* cr = row.cr[down % chromaRows].data();
            for (int x = 0; x < width; ++x)
                out[x] = yccToRgb(t, luma[x], cb[x >> chromaShift], cr[x >> chromaShift]);
        }
    }
    return true;
}

} // namespace

QImage eighthScalePixels(const ScanLayout& layout, const DecodedScan& scan, bool inTwoHalves)
{
    QImage image(layout.outputWidth, layout.outputHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // Taken once, before any thread starts, since bits() may detach the image; the threads then
    // see only a plain pointer.
    uchar* pixels = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    // Counts whole units, so it can exceed outputWidth; decodeUnitRow writes those spare columns
    // too.
    const std::size_t width = std::size_t(layout.unitsAcross * layout.lumaAcross);
    UnitRow upperRow(width);
    if (!inTwoHalves) {
        if (!renderUnitRows(layout, scan, 0, layout.unitsDown, upperRow, pixels, bytesPerLine))
            return QImage();
        return image;
    }
    // Everything the second thread needs is allocated before it starts, so
    // that nothing can throw while it runs.
    UnitRow lowerRow(width);
    // The halves meet at a unit boundary, so no pixel row belongs to both and no lock is needed.
    // With a single unit row the upper half is empty.
    const int middle = layout.unitsDown / 2;
    bool lowerOk = false;
    std::thread lower([&] {
        lowerOk = renderUnitRows(layout, scan, middle, layout.unitsDown, lowerRow, pixels, bytesPerLine);
    });
    const bool upperOk = renderUnitRows(layout, scan, 0, middle, upperRow, pixels, bytesPerLine);
    // Must come before lowerOk is read and before any return: the thread uses locals of this
    // function, and destroying a thread not yet joined ends the program.
    lower.join();
    if (!upperOk || !lowerOk)
        return QImage();
    return image;
}

} // namespace platform::pictures::jpeg
