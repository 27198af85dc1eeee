/*
 * Decodes a JPEG scan at 1/8 scale from headers libjpeg has already read, or returns empty so that
 * the caller can turn to libjpeg. layoutOf first checks each property the decoder relies on and
 * translates libjpeg's structures into a ScanLayout, building the Huffman tables on the way.
 * decodeAtEighthScale then removes the byte stuffing, decodes the scan and renders the pixels, and
 * stops at the first step that gives nothing. The output dimensions in `info` must have been
 * calculated beforehand, because the layout is checked against them.
 */
#include "platform/pictures/jpeg_eighth_scale.h"

#include "platform/pictures/jpeg_eighth_pixels.h"
#include "platform/pictures/jpeg_entropy_data.h"
#include "platform/pictures/jpeg_scan_decoder.h"

#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace platform::pictures {

namespace {

using jpeg::HuffmanTable;
using jpeg::ScanLayout;

int scaledBlockSize(const jpeg_component_info& component)
{
#if JPEG_LIB_VERSION >= 70
    // Unequal scaling gives 0, which matches neither size layoutOf accepts, so such a component is
    // refused.
    return component.DCT_h_scaled_size == component.DCT_v_scaled_size ? component.DCT_h_scaled_size : 0;
#else
    return component.DCT_scaled_size;
#endif
}

int roundUpDivide(long long value, long long by)
{
    // For a width of 1001 and blocks of 8 this is (1001 + 7) / 8 = 126, so a partly filled block
    // counts.
    return int((value + by - 1) / by);
}

// The tables a scan uses, built once per table number.
struct ScanTables {
    // Slots are indexed by the table number in the file. Components sharing a number share one
    // table, and the heap object keeps its address while layouts point to it.
    std::unique_ptr<HuffmanTable> dc[NUM_HUFF_TBLS];
    std::unique_ptr<HuffmanTable> ac[NUM_HUFF_TBLS];

    // Gives null when the file defined no such table or build() refuses it; layoutOf then gives
    // up. A refused table leaves its slot empty.
    const HuffmanTable* get(std::unique_ptr<HuffmanTable>& slot, const JHUFF_TBL* source, bool isDc)
    {
        if (source == nullptr)
            return nullptr;
        if (!slot) {
            std::optional<HuffmanTable> built = HuffmanTable::build(source->bits, source->huffval, isDc);
            if (!built)
                return nullptr;
            slot = std::make_unique<HuffmanTable>(*built);
        }
        return slot.get();
    }
};

// The sampling this decoder reads: grey, or YCbCr 4:4:4, 4:2:2 or 4:2:0,
// interleaved in one baseline scan with its components in frame order.
std::optional<ScanLayout> layoutOf(const jpeg_decompress_struct& info, ScanTables& tables)
{
    if (info.progressive_mode || info.arith_code || info.data_precision != 8)
        return std::nullopt;
    // The scan must carry all 64 coefficients at full precision, in one pass.
    if (info.Ss != 0 || info.Se != DCTSIZE2 - 1 || info.Ah != 0 || info.Al != 0)
        return std::nullopt;
    // The scale is compared as written, so an equal fraction such as 2/16 is refused as well.
    if (info.comps_in_scan != info.num_components || info.scale_num != 1 || info.scale_denom != 8)
        return std::nullopt;

    ScanLayout layout;
    layout.components = info.num_components;
    if (layout.components == 1) {
        if (info.jpeg_color_space != JCS_GRAYSCALE || info.comp_info[0].h_samp_factor != 1
            || info.comp_info[0].v_samp_factor != 1)
            return std::nullopt;
    } else if (layout.components == 3) {
        // With both chroma components at 1×1, the luma factors alone describe the subsampling.
        const jpeg_component_info* c = info.comp_info;
        if (info.jpeg_color_space != JCS_YCbCr || c[1].h_samp_factor != 1 || c[1].v_samp_factor != 1
            || c[2].h_samp_factor != 1 || c[2].v_samp_factor != 1)
            return std::nullopt;
        layout.lumaAcross = c[0].h_samp_factor;
        layout.lumaDown = c[0].v_samp_factor;
        const bool known = (layout.lumaAcross == 1 && layout.lumaDown == 1)
            || (layout.lumaAcross == 2 && layout.lumaDown == 1) || (layout.lumaAcross == 2 && layout.lumaDown == 2);
        if (!known)
            return std::nullopt;
        // In 4:2:0 a chroma block spans 16×16 picture pixels, which is 2×2 at this scale; in the
        // other layouts one sample per block is enough.
        layout.chromaTwoByTwo = layout.lumaDown == 2;
    } else {
        return std::nullopt;
    }

    layout.blocksPerUnit = layout.lumaBlocks() + (layout.components == 3 ? 2 : 0);
    // For 4:2:0 the six blocks map to components 0, 0, 0, 0, 1, 2; for 4:4:4 the three map to 0,
    // 1, 2.
    for (int b = 0; b < layout.blocksPerUnit; ++b)
        layout.componentOfBlock[std::size_t(b)] = b < layout.lumaBlocks() ? 0 : b - layout.lumaBlocks() + 1;

    for (int c = 0; c < layout.components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        // Blocks are assigned to components by frame order above, so a scan that lists them
        // differently would swap planes.
        if (info.cur_comp_info[c] != &component)
            return std::nullopt;
        // libjpeg's choice of transform per component at this scale.
        if (scaledBlockSize(component) != (c > 0 && layout.chromaTwoByTwo ? 2 : 1))
            return std::nullopt;
        // These numbers index the arrays below, so they are checked before first use.
        if (component.dc_tbl_no < 0 || component.dc_tbl_no >= NUM_HUFF_TBLS || component.ac_tbl_no < 0
            || component.ac_tbl_no >= NUM_HUFF_TBLS || component.quant_tbl_no < 0
            || component.quant_tbl_no >= NUM_QUANT_TBLS)
            return std::nullopt;
        layout.dcTables[std::size_t(c)] = tables.get(tables.dc[component.dc_tbl_no],
                                                      info.dc_huff_tbl_ptrs[component.dc_tbl_no], true);
        layout.acTables[std::size_t(c)] = tables.get(tables.ac[component.ac_tbl_no],
                                                      info.ac_huff_tbl_ptrs[component.ac_tbl_no], false);
        // AC tables whose coefficients are only skipped read several at a time.
        if ((c == 0 || !layout.chromaTwoByTwo) && tables.ac[component.ac_tbl_no])
            tables.ac[component.ac_tbl_no]->prepareGroups();
        const JQUANT_TBL* quant = info.quant_tbl_ptrs[component.quant_tbl_no];
        // Also catches the null that get() returns for an absent or refused table.
        if (!layout.dcTables[std::size_t(c)] || !layout.acTables[std::size_t(c)] || quant == nullptr)
            return std::nullopt;
        for (int i = 0; i < DCTSIZE2; ++i) {
            // Larger factors come only with 16-bit tables, where libjpeg's
            // arithmetic may overflow; leave those files to it.
            if (quant->quantval[i] > 255)
                return std::nullopt;
            layout.quant[std::size_t(c)][std::size_t(i)] = quant->quantval[i];
        }
    }

    const int unitWidth = DCTSIZE * info.max_h_samp_factor;
    const int unitHeight = DCTSIZE * info.max_v_samp_factor;
    // A 4:2:0 picture 1000 pixels wide needs 63 units of 16. They give 126 luma columns for an
    // output width of 125, and the renderer drops the last one.
    layout.unitsAcross = roundUpDivide(info.image_width, layout.components == 1 ? DCTSIZE : unitWidth);
    layout.unitsDown = roundUpDivide(info.image_height, layout.components == 1 ? DCTSIZE : unitHeight);
    layout.outputWidth = int(info.output_width);
    layout.outputHeight = int(info.output_height);
    // The renderer takes its row and column limits from these sizes, so they must agree with the
    // units counted above.
    if (layout.outputWidth != roundUpDivide(info.image_width, DCTSIZE)
        || layout.outputHeight != roundUpDivide(info.image_height, DCTSIZE))
        return std::nullopt;
    layout.restartInterval = int(info.restart_interval);
    return layout;
}

} // namespace

std::optional<QImage> decodeAtEighthScale(const jpeg_decompress_struct& info, const std::uint8_t* data,
                                          std::size_t size, jpeg::SplitScan split)
{
    // Has to live until the scan is decoded, because the layout points into it.
    ScanTables tables;
    const std::optional<ScanLayout> layout = layoutOf(info, tables);
    if (!layout)
        return std::nullopt;
    // A restart interval of 0 means the file declares none, and a restart marker in the data then
    // makes this empty.
    const std::optional<jpeg::EntropyData> entropy =
        jpeg::unstuffEntropyData(data, size, layout->restartInterval > 0);
    if (!entropy)
        return std::nullopt;
    const std::optional<jpeg::DecodedScan> scan = jpeg::decodeScan(*layout, *entropy, split);
    if (!scan)
        return std::nullopt;
    // The pixels take a tenth of the time of the scan; split too when it was.
    constexpr long long kSmallestSplitPixels = 64 * 1024;
    // The limit is 65536 output pixels, such as 256×256 from a 2048×2048 picture; below it
    // `whenWorthIt` renders on one thread, while `always` ignores the size.
    const bool inTwoHalves = split == jpeg::SplitScan::always
        || (split == jpeg::SplitScan::whenWorthIt
            && (long long)layout->outputWidth * layout->outputHeight >= kSmallestSplitPixels);
    QImage image = jpeg::eighthScalePixels(*layout, *scan, inTwoHalves);
    // Covers a chroma block out of range and a failed allocation alike.
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace platform::pictures
