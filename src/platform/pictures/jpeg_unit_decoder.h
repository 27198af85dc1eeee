#pragma once

#include "platform/pictures/jpeg_huffman.h"
#include "platform/pictures/jpeg_reduced_idct.h"
#include "platform/pictures/jpeg_scan_layout.h"

#include <cstdint>
#include <cstring>

namespace platform::pictures::jpeg {

// Where each zig-zag position of a block lies in natural order.
inline constexpr std::uint8_t kNaturalOrder[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

// The DC predictions of the components as they stand between units.
struct Predictions {
    std::int32_t dc[3] = {0, 0, 0};
};

// Decodes one unit of blocks (MCU) from `reader`, moving it past the unit.
// Writes each block's DC value (the prediction plus the difference read, in
// libjpeg's wrapping arithmetic) and, for blocks that keep coefficients, the
// DC-free part of their 2x2 transform. False where the data holds something a
// well-formed file does not: no code of the table, or a coefficient past the
// 64th; `reader` then stands where that was met.
inline bool decodeUnitFrom(const ScanLayout& layout, BitReader& reader, Predictions& predictions, std::int32_t* dcOut,
                           ChromaPartial* chromaOut)
{
    HuffmanSymbol symbol;
    for (int block = 0; block < layout.blocksPerUnit; ++block) {
        const int component = layout.componentOfBlock[std::size_t(block)];
        reader.refill();
        if (!layout.dcTables[std::size_t(component)]->read(reader.window(), symbol))
            return false;
        reader.consume(symbol.bits);
        predictions.dc[component] = std::int32_t(std::uint32_t(predictions.dc[component]) + std::uint32_t(symbol.value));
        dcOut[block] = predictions.dc[component];

        const HuffmanTable& ac = *layout.acTables[std::size_t(component)];
        if (!layout.keepsCoefficients(block)) {
            // Only the bits are counted here, several symbols at a time.
            int k = 1;
            do {
                reader.refill();
                const std::uint64_t window = reader.window();
                const std::uint32_t group = ac.skipGroup(window);
                if (group != 0 && k + HuffmanTable::groupNeed(group) <= 64) {
                    reader.consume(HuffmanTable::groupBits(group));
                    k += HuffmanTable::groupAdvance(group);
                    continue;
                }
                // A long code, or the last symbols of a full block: one by one.
                const std::uint32_t step = ac.skipStep(window);
                if (step == 0)
                    return false;
                reader.consume(HuffmanTable::stepBits(step));
                k += HuffmanTable::stepAdvance(step);
                if (HuffmanTable::stepReadsCoefficient(step) && k > 64)
                    return false;
            } while (k < 64);
            continue;
        }
        std::int16_t coefficients[64];
        std::memset(coefficients, 0, sizeof coefficients);
        bool anyCoefficient = false;
        for (int k = 1; k < 64; ++k) {
            reader.refill();
            if (!ac.read(reader.window(), symbol))
                return false;
            reader.consume(symbol.bits);
            if (symbol.size != 0) {
                k += symbol.run;
                if (k > 63)
                    return false;
                coefficients[kNaturalOrder[k]] = std::int16_t(symbol.value);
                anyCoefficient = true;
            } else if (symbol.run == 15) {
                k += 15;
            } else {
                break;
            }
        }
        // Smooth colour has none: its 2x2 pixels are the DC value alone.
        *chromaOut++ = anyCoefficient ? chromaPartial(coefficients, layout.quant[std::size_t(component)].data())
                                      : ChromaPartial{};
    }
    return true;
}

inline bool decodeUnit(const ScanLayout& layout, BitReader& reader, Predictions& predictions, std::int32_t* dcOut,
                       ChromaPartial* chromaOut)
{
    // A copy of the reader that nothing else can reach stays in registers:
    // the reader itself could be changed by any byte read, as far as the
    // compiler knows.
    BitReader local = reader;
    const bool ok = decodeUnitFrom(layout, local, predictions, dcOut, chromaOut);
    reader = local;
    return ok;
}

} // namespace platform::pictures::jpeg
