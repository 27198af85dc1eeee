#include "platform/pictures/jpeg_reduced_idct.h"

#include <initializer_list>

namespace platform::pictures::jpeg {

namespace {

// Fixed-point constants with 13 fraction bits, as libjpeg rounds them.
constexpr int kConstBits = 13;
constexpr int kPass1Bits = 2;
constexpr std::int64_t kFix_0_720959822 = 5906;
constexpr std::int64_t kFix_0_850430095 = 6967;
constexpr std::int64_t kFix_1_272758580 = 10426;
constexpr std::int64_t kFix_3_624509785 = 29692;

std::int64_t descale(std::int64_t value, int bits)
{
    return (value + (std::int64_t(1) << (bits - 1))) >> bits;
}

std::int64_t oddPart(std::int64_t at1, std::int64_t at3, std::int64_t at5, std::int64_t at7)
{
    return at7 * -kFix_0_720959822 + at5 * kFix_0_850430095 + at3 * -kFix_1_272758580 + at1 * kFix_3_624509785;
}

} // namespace

std::uint8_t oneByOne(int dequantisedDc)
{
    return rangeLimit(descale(dequantisedDc, 3));
}

ChromaPartial chromaPartial(const std::int16_t* coefficients, const int* quant)
{
    // Columns 0, 1, 3, 5 and 7 into two rows; columns 2, 4 and 6 do not
    // reach a 2x2 output.
    int workspace[2][8] = {};
    for (int column : {0, 1, 3, 5, 7}) {
        const auto dequantised = [&](int row) {
            return std::int64_t(coefficients[row * 8 + column]) * quant[row * 8 + column];
        };
        const std::int64_t even = column == 0 ? 0 : dequantised(0) << (kConstBits + 2);
        const std::int64_t odd = oddPart(dequantised(1), dequantised(3), dequantised(5), dequantised(7));
        // With the odd terms all zero this is the even term alone, which is
        // what libjpeg's shortcut for such columns gives.
        workspace[0][column] = int(descale(even + odd, kConstBits - kPass1Bits + 2));
        workspace[1][column] = int(descale(even - odd, kConstBits - kPass1Bits + 2));
    }
    ChromaPartial partial{};
    for (int row = 0; row < 2; ++row) {
        partial.evenWithoutDc[row] = workspace[row][0];
        partial.odd[row] = oddPart(workspace[row][1], workspace[row][3], workspace[row][5], workspace[row][7]);
    }
    return partial;
}

void finishChroma(const ChromaPartial& partial, int dequantisedDc, std::uint8_t (&pixels)[2][2])
{
    // The DC term enters the first pass as a multiple of 2^15 descaled by
    // 2^13, so it adds exactly 4 * DC to the even part of column 0.
    constexpr int kBits = kConstBits + kPass1Bits + 3 + 2;
    for (int row = 0; row < 2; ++row) {
        const std::int64_t even = std::int64_t(partial.evenWithoutDc[row] + dequantisedDc * 4) << (kConstBits + 2);
        pixels[row][0] = rangeLimit(descale(even + partial.odd[row], kBits));
        pixels[row][1] = rangeLimit(descale(even - partial.odd[row], kBits));
    }
}

} // namespace platform::pictures::jpeg
