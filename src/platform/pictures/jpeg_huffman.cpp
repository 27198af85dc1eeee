/*
 * Builds the lookup tables that decode one JPEG Huffman table. Building assigns codes in order of
 * length, fills the tables indexed by a window's front bits, and keeps per-length limits for
 * longer codes. Grouping whole symbols is a separate step that reads those limits, so it must
 * follow the build.
 */
#include "platform/pictures/jpeg_huffman.h"

#include <algorithm>

namespace platform::pictures::jpeg {

// A code has at least one bit, so a step is never 0, which leaves 0 to mean no code. A 4-bit code
// with rs 0x23 packs 7 bits, an advance of 3 and the coefficient flag.
std::uint32_t HuffmanTable::skipStepOf(int codeLength, int rs)
{
    const int run = rs >> 4, size = rs & 15;
    int advance = run + 1;
    if (size == 0)
        advance = run == 15 ? 16 : 64;
    return std::uint32_t(codeLength + size) | std::uint32_t(advance) << 8 | std::uint32_t(size != 0) << 16;
}

// Reached when the skip_ entry is 0: no code of up to kFastBits bits starts the window, so the
// search begins one bit longer.
std::uint32_t HuffmanTable::longCodeSkipStep(std::uint64_t window) const
{
    for (int codeLength = kFastBits + 1; codeLength <= 16; ++codeLength) {
        const std::int64_t code = std::int64_t(window >> (64 - codeLength));
        if (code <= maxCode_[std::size_t(codeLength)])
            return skipStepOf(codeLength, symbols_[std::size_t(valueOffset_[std::size_t(codeLength)] + code)]);
    }
    return 0;
}

void HuffmanTable::prepareGroups()
{
    if (groupsPrepared_)
        return;
    groupsPrepared_ = true;
    for (std::uint32_t bits = 0; bits < groups_.size(); ++bits) {
        int taken = 0, advance = 0, need = 0;
        for (;;) {
            // The next whole symbol within the bits, if any.
            int codeLength = 0, rs = -1;
            for (int length = 1; length <= 16 && taken + length <= kGroupBits; ++length) {
                const std::int64_t code = (bits >> (kGroupBits - taken - length)) & ((1u << length) - 1);
                if (code <= maxCode_[std::size_t(length)]) {
                    codeLength = length;
                    rs = symbols_[std::size_t(valueOffset_[std::size_t(length)] + code)];
                    break;
                }
            }
            if (rs < 0 || taken + codeLength + (rs & 15) > kGroupBits)
                break;
            const std::uint32_t step = skipStepOf(codeLength, rs);
            // The block must still be open at this symbol, and a coefficient
            // must land within it.
            int needed = std::max(need, advance + 1);
            if (stepReadsCoefficient(step))
                needed = std::max(needed, advance + stepAdvance(step));
            // AC indices start at 1, so a need of 64 could never be met. The limit also holds
            // advance to 62 before the last step, so an end of block gives at most 126, within the
            // 7 bits packed below.
            if (needed > 63)
                break;
            need = needed;
            advance += stepAdvance(step);
            taken += stepBits(step);
            if (advance >= 64) // the end of the block
                break;
        }
        groups_[bits] = taken == 0 ? 0 : std::uint32_t(taken) | std::uint32_t(advance) << 4 | std::uint32_t(need) << 11;
    }
}

std::optional<HuffmanTable> HuffmanTable::build(const std::uint8_t (&counts)[17], const std::uint8_t (&symbols)[256],
                                                bool dc)
{
    HuffmanTable table;
    int symbolCount = 0;
    for (int length = 1; length <= 16; ++length)
        symbolCount += counts[length];
    if (symbolCount > 256)
        return std::nullopt;
    for (int i = 0; i < symbolCount; ++i) {
        if (dc && symbols[i] > 11)
            return std::nullopt;
        table.symbols_[std::size_t(i)] = symbols[i];
    }

    std::int64_t code = 0;
    int next = 0;
    for (int length = 1; length <= 16; ++length) {
        // A code of all ones, or more codes than the length has, is refused
        // as libjpeg refuses it.
        if (code + counts[length] >= (std::int64_t(1) << length))
            return std::nullopt;
        // With one 2-bit code and five 3-bit ones, the 3-bit codes run from 2 to 6 and their
        // offset is 1 - 2 = -1, so code 4 finds symbols_[3].
        table.valueOffset_[std::size_t(length)] = next - code;
        // A code read from the data is never negative, so -1 keeps an unused length from matching.
        table.maxCode_[std::size_t(length)] = counts[length] != 0 ? code + counts[length] - 1 : -1;
        for (int i = 0; i < counts[length]; ++i, ++code, ++next) {
            if (length > kFastBits)
                continue;
            const int rs = symbols[next];
            const int size = rs & 15;
            const int freeBits = kFastBits - length;
            for (int fill = 0; fill < (1 << freeBits); ++fill) {
                std::uint32_t entry = std::uint32_t(length) | std::uint32_t(rs) << 8;
                if (length + size <= kFastBits) {
                    // The extra bits are the top bits of fill: with 7 free bits and size 2, fill
                    // 32 gives 1, which extends to -2.
                    const std::uint32_t extra = size == 0 ? 0 : std::uint32_t(fill) >> (freeBits - size);
                    const int value = size == 0 ? 0 : extendSign(extra, size);
                    entry = std::uint32_t(length + size) | kValueIncluded | std::uint32_t(rs) << 8
                        | std::uint32_t(std::uint16_t(value)) << 16;
                }
                table.fast_[std::size_t((code << freeBits) | fill)] = entry;
                table.skip_[std::size_t((code << freeBits) | fill)] = skipStepOf(length, rs);
            }
        }
        // The next length's first code is the one after the last assigned, with a zero bit
        // appended.
        code <<= 1;
    }
    return table;
}

} // namespace platform::pictures::jpeg
