#pragma once

#include "platform/pictures/jpeg_entropy_data.h"
#include "platform/pictures/jpeg_reduced_idct.h"
#include "platform/pictures/jpeg_scan_layout.h"
#include "platform/pictures/uninitialised_array.h"

#include <cstdint>
#include <optional>

namespace platform::pictures::jpeg {

// Every block of a scan, as far as a 1/8 scale picture needs it.
struct DecodedScan {
    UninitialisedArray<std::int32_t> dc;      // units x blocks per unit, DC values
    UninitialisedArray<ChromaPartial> chroma; // units x 2 when chroma is 2x2
};

// Decodes the whole scan, on two threads when the data is large enough to be
// worth it: split at a restart marker when the file has them, and otherwise
// by decoding the second half from a guessed position and keeping it only
// where the first half's decode proves the guess right (see the .cpp). Empty
// when the data holds anything a well-formed file does not, or ends early:
// libjpeg then decodes the file with its own handling of damage. Also empty
// when the decode is no longer needed (decodeNoLongerNeeded), which libjpeg
// then notices at once.
std::optional<DecodedScan> decodeScan(const ScanLayout& layout, const EntropyData& data, SplitScan split);

} // namespace platform::pictures::jpeg
