#pragma once

#include "platform/pictures/jpeg_entropy_data.h"
#include "platform/pictures/jpeg_reduced_idct.h"
#include "platform/pictures/jpeg_scan_layout.h"
#include "platform/pictures/uninitialised_array.h"

#include <cstdint>
#include <optional>

namespace platform::pictures::jpeg {

// The blocks of a run of units as one thread decoded them, as far as a 1/8
// scale picture needs them.
struct DecodedRun {
    UninitialisedArray<std::int32_t> dc;      // per unit, its blocks' DC values
    UninitialisedArray<ChromaPartial> chroma; // per unit, 2 when chroma is 2x2
    long long firstUnit = 0;                  // the scan's unit stored...
    std::size_t firstStored = 0;              // ...at this place
    std::uint32_t dcOffset[3] = {0, 0, 0};    // to add to the DC values, per component, wrapping

    // The DC value of `block` of the scan's unit `unit`.
    std::int32_t dcOf(const ScanLayout& layout, long long unit, int block) const
    {
        const std::size_t at = stored(unit) * std::size_t(layout.blocksPerUnit) + std::size_t(block);
        return std::int32_t(std::uint32_t(dc[at]) + dcOffset[layout.componentOfBlock[std::size_t(block)]]);
    }
    const ChromaPartial& chromaOf(long long unit, int chromaComponent) const
    {
        return chroma[stored(unit) * 2 + std::size_t(chromaComponent)];
    }

private:
    std::size_t stored(long long unit) const { return firstStored + std::size_t(unit - firstUnit); }
};

// Every block of a scan: one run, or two when a second thread read the units
// from runs[1].firstUnit on.
struct DecodedScan {
    DecodedRun runs[2];
    bool inTwoRuns = false;

    const DecodedRun& runOf(long long unit) const
    {
        return inTwoRuns && unit >= runs[1].firstUnit ? runs[1] : runs[0];
    }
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
