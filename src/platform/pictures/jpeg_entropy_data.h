#pragma once

#include <cstddef>
#include <cstdint>
#include "platform/pictures/uninitialised_array.h"

#include <optional>
#include <vector>

namespace platform::pictures::jpeg {

// The entropy-coded data of one scan with its byte stuffing taken out: from
// just after the scan header to the first marker that is not a restart marker.
struct EntropyData {
    UninitialisedArray<std::uint8_t> bytes; // followed by kPadding zero bytes
    std::uint64_t bitCount = 0;      // bits of real data, without the padding
    // Where each restart interval begins, in bits; the first is 0. Restart
    // markers stand between them.
    std::vector<std::uint64_t> intervalStarts;

    // Room for the longest unit of blocks a decode may read past the end:
    // six blocks of 64 codes of 16 bits with 15 extra bits each.
    static constexpr std::size_t kPadding = 6 * 64 * 31 / 8 + 16;
};

// Takes the stuffing out as libjpeg reads it: 0xFF followed by 0x00 is a data
// byte 0xFF, extra 0xFF bytes before a marker are fill. Empty when restart
// markers come out of their order 0, 1, ... 7, 0, ..., or appear in data
// declared to have none, and for extra 0xFF bytes before 0x00, which the
// standard does not allow and libjpeg reads two ways.
std::optional<EntropyData> unstuffEntropyData(const std::uint8_t* data, std::size_t size, bool restartsExpected);

} // namespace platform::pictures::jpeg
