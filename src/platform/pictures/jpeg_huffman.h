#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace platform::pictures::jpeg {

// Reads the entropy-coded data of a scan, with the byte stuffing already
// taken out, most significant bit first. The buffer behind it carries zero
// bytes past its end, enough for a unit of blocks (MCU) read past the end of
// damaged data.
class BitReader {
public:
    BitReader(const std::uint8_t* bytes, std::uint64_t position) : start_(bytes), next_(bytes + position / 8)
    {
        refill();
        consume(int(position % 8));
    }

    // The next 64 bits, of which at least 32 are read from the data after
    // a refill: enough for any code with its extra bits.
    std::uint64_t window() const { return bits_; }
    void consume(int count)
    {
        bits_ <<= count;
        held_ -= count;
    }
    // Tops the held bits up to at least 56, without a branch: whole bytes
    // are taken in, and the bits of the next byte beyond them, read again at
    // the next refill, are the same bits.
    void refill()
    {
        std::uint64_t word;
        std::memcpy(&word, next_, sizeof word);
        bits_ |= __builtin_bswap64(word) >> held_;
        next_ += (63 - held_) >> 3;
        held_ |= 56;
    }
    std::uint64_t position() const { return std::uint64_t(next_ - start_) * 8 - std::uint64_t(held_); }

private:
    const std::uint8_t* start_;
    const std::uint8_t* next_;
    std::uint64_t bits_ = 0;
    int held_ = 0;
};

// The value of `size` extra bits that follow a Huffman code, as a JPEG
// coefficient: the lower half of the range stands for negative numbers.
inline int extendSign(std::uint32_t bits, int size)
{
    return bits < (1u << (size - 1)) ? int(bits) - (1 << size) + 1 : int(bits);
}

// One symbol read from the data: its code and extra bits together take `bits`.
struct HuffmanSymbol {
    int bits = 0;
    int run = 0;  // zero coefficients before this one (AC only)
    int size = 0; // length of the extra bits: 0 with run 0 ends the block
    int value = 0;
};

// A DC or AC Huffman table, decoded in one lookup for codes up to kFastBits
// long (with the extra bits too, when they fit), and code length by code
// length for the rare longer ones.
class HuffmanTable {
public:
    static constexpr int kFastBits = 10;

    // From the code counts by length (bits[1..16]) and the symbols, as a
    // DHT segment gives them. Empty for a table whose codes do not fit in
    // 16 bits or whose DC symbols ask for more than 11 extra bits.
    static std::optional<HuffmanTable> build(const std::uint8_t (&counts)[17], const std::uint8_t (&symbols)[256],
                                             bool dc);

    // Reads the symbol at the front of `window`. False for bits that are no
    // code of this table.
    bool read(std::uint64_t window, HuffmanSymbol& symbol) const
    {
        const std::uint32_t entry = fast_[window >> (64 - kFastBits)];
        if (entry & kValueIncluded) {
            symbol.bits = int(entry & 63);
            symbol.run = int(entry >> 12) & 15;
            symbol.size = int(entry >> 8) & 15;
            symbol.value = int(std::int16_t(entry >> 16));
            return true;
        }
        int codeLength = int(entry & 63);
        int rs;
        if (codeLength != 0) {
            rs = int(entry >> 8) & 255;
        } else {
            codeLength = kFastBits + 1;
            while (codeLength <= 16 && std::int64_t(window >> (64 - codeLength)) > maxCode_[codeLength])
                ++codeLength;
            if (codeLength > 16)
                return false;
            rs = symbols_[std::size_t(valueOffset_[codeLength] + std::int64_t(window >> (64 - codeLength)))];
        }
        symbol.run = rs >> 4;
        symbol.size = rs & 15;
        symbol.bits = codeLength + symbol.size;
        symbol.value = symbol.size == 0
            ? 0
            : extendSign(std::uint32_t((window << codeLength) >> (64 - symbol.size)), symbol.size);
        return true;
    }

    // For AC coefficients that are only skipped: reads the symbol at the
    // front of `window` and returns a step, or 0 for bits that are no code of
    // this table. A step packs the bits taken (code and extra bits), how far
    // the coefficient index moves (past the coefficient; 16 for a run of
    // zeros; 64, past any block, for the end of the block), and whether a
    // coefficient was read, which must land within the block.
    std::uint32_t skipStep(std::uint64_t window) const
    {
        const std::uint32_t step = skip_[window >> (64 - kFastBits)];
        return step != 0 ? step : longCodeSkipStep(window);
    }
    static int stepBits(std::uint32_t step) { return int(step & 255); }
    static int stepAdvance(std::uint32_t step) { return int(step >> 8 & 255); }
    static bool stepReadsCoefficient(std::uint32_t step) { return (step >> 16) != 0; }

    // Skipping several symbols in one lookup: the whole symbols (codes with
    // their extra bits) within the front kGroupBits of `window`, up to the end
    // of a block. Packs the bits they take, how far they move the coefficient
    // index, and the index room they need: they may be taken together only
    // while index + need <= 64, so that the block neither ends before the
    // last of them nor has a coefficient land past its 64th. 0 when the
    // first symbol is longer. Available after prepareGroups(), which does
    // its work once.
    static constexpr int kGroupBits = 12;
    void prepareGroups();
    std::uint32_t skipGroup(std::uint64_t window) const { return groups_[window >> (64 - kGroupBits)]; }
    static int groupBits(std::uint32_t group) { return int(group & 15); }
    static int groupAdvance(std::uint32_t group) { return int(group >> 4 & 127); }
    static int groupNeed(std::uint32_t group) { return int(group >> 11 & 127); }

private:
    static std::uint32_t skipStepOf(int codeLength, int rs);
    std::uint32_t longCodeSkipStep(std::uint64_t window) const;

    // Entry layout: bits 0-5 the bits taken (0: a longer code), bit 6 set when
    // the value is included, bits 8-15 the symbol (run, size), bits 16-31 the
    // value.
    static constexpr std::uint32_t kValueIncluded = 64;

    std::array<std::uint32_t, 1 << kFastBits> fast_{};
    std::array<std::uint32_t, 1 << kFastBits> skip_{};
    std::array<std::uint32_t, 1 << kGroupBits> groups_{};
    bool groupsPrepared_ = false;
    std::array<std::int64_t, 18> maxCode_{};
    std::array<std::int64_t, 17> valueOffset_{};
    std::array<std::uint8_t, 256> symbols_{};
};

} // namespace platform::pictures::jpeg
