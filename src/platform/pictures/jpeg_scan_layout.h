#pragma once

#include "platform/pictures/jpeg_huffman.h"

#include <array>
#include <cstdint>

namespace platform::pictures::jpeg {

// How a baseline scan of one grey or three YCbCr components is laid out, for
// decoding at 1/8 scale: one pixel per 8x8 block, except the chroma blocks of
// 4:2:0 files, which give 2x2 pixels each so that they meet the luma pixels
// one to one.
// Whether a scan is split between two threads.
enum class SplitScan {
    never,
    whenWorthIt, // for data large enough that a second thread pays
    always,      // for tests, whatever the size
};

struct ScanLayout {
    static constexpr int kMaxBlocks = 6;

    int components = 1;   // 1 (grey) or 3 (Y, Cb, Cr)
    int lumaAcross = 1;   // luma blocks across one unit of blocks (MCU)
    int lumaDown = 1;     // and down it
    bool chromaTwoByTwo = false;
    int blocksPerUnit = 1;
    int unitsAcross = 0;
    int unitsDown = 0;
    int restartInterval = 0; // units per restart interval; 0 for none
    int outputWidth = 0;
    int outputHeight = 0;

    std::array<int, kMaxBlocks> componentOfBlock{};
    std::array<const HuffmanTable*, 3> dcTables{};
    std::array<const HuffmanTable*, 3> acTables{};
    // Dequantisation factors per component, in natural (row by row) order.
    std::array<std::array<int, 64>, 3> quant{};

    int lumaBlocks() const { return lumaAcross * lumaDown; }
    long long units() const { return static_cast<long long>(unitsAcross) * unitsDown; }
    // Whether block `block` of a unit keeps the coefficients the 2x2 chroma
    // transform reads; every other block keeps only its DC coefficient.
    bool keepsCoefficients(int block) const { return chromaTwoByTwo && block >= lumaBlocks(); }
};

} // namespace platform::pictures::jpeg
