#pragma once

#include <cstdint>

namespace platform::pictures::jpeg {

// The inverse transforms libjpeg uses at 1/8 scale, to the same bit: 1x1
// (a block's DC alone) and 2x2 (chroma of 4:2:0 files). The 2x2 one is split
// so that everything but the DC coefficient can be worked out before the DC
// value is known: a block decoded part way through the data learns its DC
// only once the blocks before it are decoded.

// The DC-independent part of a 2x2 block, per output row.
struct ChromaPartial {
    std::int32_t evenWithoutDc[2];
    std::int32_t odd[2];
};

// From a block's coefficients in natural order (the DC coefficient is not
// read) and its dequantisation factors.
ChromaPartial chromaPartial(const std::int16_t* coefficients, const int* quant);

// libjpeg's clamp after a transform: the value wraps at 10 bits, then is
// offset by 128 and clamped to 0..255.
inline std::uint8_t rangeLimit(long long value)
{
    const int wrapped = int(value & 1023) - (int(value & 512) << 1);
    const int sample = wrapped + 128;
    return std::uint8_t(sample < 0 ? 0 : sample > 255 ? 255 : sample);
}

// A block's DC value as decoded, times its factor: libjpeg keeps coefficients
// in 16 bits, so only the low 16 bits of the value count.
inline int dequantisedDc(std::int32_t dc, int factor)
{
    return int(std::int16_t(dc)) * factor;
}

// The one pixel of a block, given its DC coefficient times its factor.
inline std::uint8_t oneByOne(int dequantised)
{
    return rangeLimit((dequantised + 4) >> 3);
}

// The 2x2 pixels of a block, given its DC coefficient times its factor.
// libjpeg runs this transform in 16-bit vector code where the processor has
// it and in plain integers elsewhere; the two agree, and this matches both,
// only while every value stays within the vector code's range. False for a
// block that leaves it, which no camera writes: the file is then left to
// libjpeg.
bool finishChroma(const ChromaPartial& partial, int dequantisedDc, std::uint8_t (&pixels)[2][2]);


} // namespace platform::pictures::jpeg
