#include "platform/pictures/jpeg_reduced_idct.h"

#include <climits>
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

constexpr std::int64_t kInt16Max = 32767;
constexpr std::int64_t kInt32Limit = std::int64_t(1) << 31;
// An even part without the DC coefficient never comes near this: it marks a
// block whose transform does not fit libjpeg's 16-bit vector code.
constexpr std::int32_t kInexact = INT32_MIN;

bool fitsInt16(std::int64_t value)
{
    return value >= -kInt16Max - 1 && value <= kInt16Max;
}

bool fitsInt32(std::int64_t value)
{
    return value >= -kInt32Limit && value < kInt32Limit;
}

std::int64_t oddPart(std::int64_t at1, std::int64_t at3, std::int64_t at5, std::int64_t at7)
{
    return at7 * -kFix_0_720959822 + at5 * kFix_0_850430095 + at3 * -kFix_1_272758580 + at1 * kFix_3_624509785;
}

} // namespace

ChromaPartial chromaPartial(const std::int16_t* coefficients, const int* quant)
{
    // Columns 0, 1, 3, 5 and 7 into two rows; columns 2, 4 and 6 do not
    // reach a 2x2 output.
    std::int64_t workspace[2][8] = {};
    bool exact = true;
    for (int column : {0, 1, 3, 5, 7}) {
        const std::int16_t* c = coefficients + column;
        const int* q = quant + column;
        const std::int64_t at0 = column == 0 ? 0 : std::int64_t(c[0]) * q[0];
        const std::int64_t at1 = std::int64_t(c[8]) * q[8], at3 = std::int64_t(c[24]) * q[24];
        const std::int64_t at5 = std::int64_t(c[40]) * q[40], at7 = std::int64_t(c[56]) * q[56];
        exact &= fitsInt16(at0) && fitsInt16(at1) && fitsInt16(at3) && fitsInt16(at5) && fitsInt16(at7);
        if ((at1 | at3 | at5 | at7) == 0) {
            // libjpeg's shortcut for such columns, which the general case
            // below also gives.
            workspace[0][column] = workspace[1][column] = at0 * 4;
            exact &= fitsInt16(at0 * 4);
            continue;
        }
        const std::int64_t even = at0 << (kConstBits + 2);
        const std::int64_t odd = oddPart(at1, at3, at5, at7);
        workspace[0][column] = descale(even + odd, kConstBits - kPass1Bits + 2);
        workspace[1][column] = descale(even - odd, kConstBits - kPass1Bits + 2);
        // Column 0's DC term, itself within 16 bits, is at most 2^30.
        exact &= column == 0 ? odd > -(kInt32Limit / 2) && odd < kInt32Limit / 2
                             : fitsInt32(even + odd) && fitsInt32(even - odd) && fitsInt16(workspace[0][column])
                && fitsInt16(workspace[1][column]);
    }
    ChromaPartial partial{};
    std::int64_t odd[2];
    for (int row = 0; row < 2; ++row) {
        const std::int64_t* w = workspace[row];
        odd[row] = (w[1] | w[3] | w[5] | w[7]) == 0 ? 0 : oddPart(w[1], w[3], w[5], w[7]);
        // Beyond 32 bits the last pass's sums leave 32 bits too.
        exact &= fitsInt32(odd[row]);
    }
    for (int row = 0; row < 2; ++row) {
        partial.evenWithoutDc[row] = exact ? std::int32_t(workspace[row][0]) : kInexact;
        partial.odd[row] = exact ? std::int32_t(odd[row]) : 0;
    }
    return partial;
}

bool finishChroma(const ChromaPartial& partial, int dequantisedDc, std::uint8_t (&pixels)[2][2])
{
    // The DC term enters the first pass as a multiple of 2^15 descaled by
    // 2^13, so it adds exactly 4 * DC to the even part of column 0.
    constexpr int kBits = kConstBits + kPass1Bits + 3 + 2;
    if (partial.evenWithoutDc[0] == kInexact || !fitsInt16(dequantisedDc))
        return false;
    for (int row = 0; row < 2; ++row) {
        const std::int64_t evenOfColumn0 = std::int64_t(partial.evenWithoutDc[row]) + std::int64_t(dequantisedDc) * 4;
        const std::int64_t even = evenOfColumn0 << (kConstBits + 2);
        if (!fitsInt16(evenOfColumn0) || !fitsInt32(even + partial.odd[row]) || !fitsInt32(even - partial.odd[row]))
            return false;
        for (int column = 0; column < 2; ++column) {
            const std::int64_t value = descale(column == 0 ? even + partial.odd[row] : even - partial.odd[row], kBits);
            // Past this libjpeg's scalar code wraps and its vector code clamps.
            if (value < -512 || value > 511)
                return false;
            pixels[row][column] = rangeLimit(value);
        }
    }
    return true;
}

} // namespace platform::pictures::jpeg
