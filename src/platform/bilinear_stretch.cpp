#include "platform/bilinear_stretch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Where one shown pixel takes its colour from, along one direction: between
// picture pixels `first` and `first + 1`, `weight` 256ths of the way.
struct Tap {
    int first;
    std::uint32_t weight; // 0 to 256
};

std::vector<Tap> tapsAlong(int pictureLength, int shownLength)
{
    std::vector<Tap> taps(std::size_t(shownLength), Tap{0, 0});
    const std::int64_t lastCentre = std::int64_t(pictureLength - 1) << 16;
    for (int i = 0; i < shownLength; ++i) {
        // The centre of shown pixel i on the picture, in 65536ths of a pixel.
        const std::int64_t centre =
            (std::int64_t(2 * i + 1) * pictureLength << 16) / (2 * std::int64_t(shownLength)) - 32768;
        const std::int64_t clamped = std::clamp<std::int64_t>(centre, 0, lastCentre);
        taps[std::size_t(i)] = {int(clamped >> 16), std::uint32_t(((clamped & 0xffff) + 128) >> 8)};
    }
    return taps;
}

inline std::uint32_t mixChannel(std::uint32_t a, std::uint32_t b, std::uint32_t weight)
{
    return (a * (256 - weight) + b * weight + 128) >> 8;
}

inline std::uint32_t mixPixel(std::uint32_t a, std::uint32_t b, std::uint32_t weight)
{
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8)
        mixed |= mixChannel((a >> shift) & 0xff, (b >> shift) & 0xff, weight) << shift;
    return mixed;
}

// One picture row mixed across into a shown row. The taps from `edge` on
// take the picture's last pixel alone.
void mixAcross(const std::uint32_t* row, const Tap* taps, std::uint32_t* shown, int edge, int width)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i half = _mm_set1_epi32(128);
    // A pixel and its right neighbour, channel by channel side by side, times
    // their weights: four sums, one a channel.
    const auto mixed = [&](const Tap& tap) {
        const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + tap.first));
        const __m128i sideBySide = _mm_unpacklo_epi8(pair, _mm_srli_si128(pair, 4));
        const __m128i wide = _mm_unpacklo_epi8(sideBySide, _mm_setzero_si128());
        const __m128i weights = _mm_set1_epi32(int((256 - tap.weight) | (tap.weight << 16)));
        return _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(wide, weights), half), 8);
    };
    for (; x + 4 <= edge; x += 4) {
        const __m128i low = _mm_packs_epi32(mixed(taps[x]), mixed(taps[x + 1]));
        const __m128i high = _mm_packs_epi32(mixed(taps[x + 2]), mixed(taps[x + 3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(shown + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < edge; ++x)
        shown[x] = mixPixel(row[taps[x].first], row[taps[x].first + 1], taps[x].weight);
    for (; x < width; ++x)
        shown[x] = row[taps[x].first];
}

// Two shown rows mixed down into one, byte by byte.
void mixDown(const std::uint8_t* upper, const std::uint8_t* lower, std::uint32_t weight, std::uint8_t* shown,
             int bytes)
{
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i upperWeight = _mm_set1_epi16(short(256 - weight));
    const __m128i lowerWeight = _mm_set1_epi16(short(weight));
    const __m128i half = _mm_set1_epi16(128);
    const auto mixed = [&](__m128i a, __m128i b) {
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, upperWeight), _mm_mullo_epi16(b, lowerWeight));
        return _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
    };
    for (; i + 16 <= bytes; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
        const __m128i low = mixed(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = mixed(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(shown + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < bytes; ++i)
        shown[i] = std::uint8_t(mixChannel(upper[i], lower[i], weight));
}

// Picture rows mixed across, the last two kept: going down, each shown row
// needs the two picture rows about its centre, mostly the ones before.
class RowsAcross {
public:
    RowsAcross(const QImage& picture, int shownWidth)
        : picture_(picture), taps_(tapsAlong(picture.width(), shownWidth)), width_(shownWidth),
          rows_(2 * std::size_t(shownWidth))
    {
        // Taps only move right, and those on the last pixel have no weight.
        while (edge_ < width_ && taps_[std::size_t(edge_)].first + 1 < picture.width())
            ++edge_;
    }

    const std::uint32_t* row(int y)
    {
        for (int slot = 0; slot < 2; ++slot) {
            if (held_[slot] == y)
                return slotRow(slot);
        }
        // Keep the row just above, which the next shown row may need again.
        const int slot = held_[0] == y - 1 ? 1 : 0;
        const auto* source = reinterpret_cast<const std::uint32_t*>(picture_.constScanLine(y));
        mixAcross(source, taps_.data(), slotRow(slot), edge_, width_);
        held_[slot] = y;
        return slotRow(slot);
    }

private:
    std::uint32_t* slotRow(int slot) { return rows_.data() + std::size_t(slot) * std::size_t(width_); }

    const QImage& picture_;
    const std::vector<Tap> taps_;
    const int width_;
    int edge_ = 0; // the first tap on the picture's last pixel
    std::vector<std::uint32_t> rows_;
    int held_[2] = {-1, -1};
};

} // namespace

QImage bilinearStretch(const QImage& pixels, QSize shown)
{
    const QImage::Format format =
        pixels.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage picture = pixels.format() == format ? pixels : pixels.convertToFormat(format);
    QImage stretched(shown, format);
    if (picture.isNull() || stretched.isNull())
        return QImage();
    RowsAcross across(picture, shown.width());
    const std::vector<Tap> down = tapsAlong(picture.height(), shown.height());
    const int rowBytes = shown.width() * 4;
    for (int y = 0; y < shown.height(); ++y) {
        const Tap tap = down[std::size_t(y)];
        auto* target = stretched.scanLine(y);
        const auto* upper = reinterpret_cast<const std::uint8_t*>(across.row(tap.first));
        if (tap.weight == 0) {
            std::memcpy(target, upper, std::size_t(rowBytes));
            continue;
        }
        // The upper row, just read, stays held while the lower one is read.
        const auto* lower = reinterpret_cast<const std::uint8_t*>(across.row(tap.first + 1));
        mixDown(upper, lower, tap.weight, target, rowBytes);
    }
    return stretched;
}

} // namespace platform
