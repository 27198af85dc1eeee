#include "platform/pictures/jpeg_entropy_data.h"

#include <cstring>

namespace platform::pictures::jpeg {

namespace {

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kLastRestart = 0xD7;

} // namespace

std::optional<EntropyData> unstuffEntropyData(const std::uint8_t* data, std::size_t size, bool restartsExpected)
{
    EntropyData result;
    result.bytes = UninitialisedArray<std::uint8_t>(size + EntropyData::kPadding);
    result.intervalStarts.push_back(0);
    std::uint8_t* out = result.bytes.data();
    std::size_t written = 0;
    std::size_t at = 0;
    int nextRestart = 0;
    while (at < size) {
        // Plain data runs between 0xFF bytes are copied whole.
        const void* found = std::memchr(data + at, kMarkerPrefix, size - at);
        const std::size_t runEnd = found ? std::size_t(static_cast<const std::uint8_t*>(found) - data) : size;
        std::memcpy(out + written, data + at, runEnd - at);
        written += runEnd - at;
        at = runEnd;
        if (at == size)
            break;
        const std::size_t prefixAt = at;
        while (at < size && data[at] == kMarkerPrefix)
            ++at;
        if (at == size)
            break;
        const std::uint8_t code = data[at++];
        if (code == 0) {
            // libjpeg's fast path takes 0xFF 0xFF for a marker, its careful
            // path takes 0xFF 0xFF 0x00 for a data byte, and which one reads
            // it decides the picture: such data is left to libjpeg.
            if (at - prefixAt > 2)
                return std::nullopt;
            out[written++] = kMarkerPrefix;
            continue;
        }
        if (code < kFirstRestart || code > kLastRestart)
            break; // the marker ending the scan
        if (!restartsExpected || code != kFirstRestart + nextRestart)
            return std::nullopt;
        nextRestart = (nextRestart + 1) % 8;
        result.intervalStarts.push_back(std::uint64_t(written) * 8);
    }
    result.bitCount = std::uint64_t(written) * 8;
    std::memset(result.bytes.data() + written, 0, EntropyData::kPadding);
    return result;
}

} // namespace platform::pictures::jpeg
