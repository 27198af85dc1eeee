// Differential: wherever our 1/8 scale decoder reads a file, on one thread or
// split, its picture must be libjpeg's to the bit.
#include "libjpeg_reference.h"

#include <cstdio>
#include <cstdlib>

namespace {

using platform::pictures::jpeg::SplitScan;

// Larger pictures take too long per input to be worth fuzzing.
constexpr std::uint64_t kMaxPixels = 4096u * 4096u;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (SplitScan split : {SplitScan::never, SplitScan::always}) {
        const std::optional<QImage> ours = libjpeg_reference::ourDecoderAtEighth(bytes, split, kMaxPixels);
        if (!ours)
            continue;
        const std::optional<QImage> theirs = libjpeg_reference::libjpegAtEighth(bytes, kMaxPixels);
        const std::string difference = theirs ? libjpeg_reference::firstDifference(*ours, *theirs) : "libjpeg refuses it";
        if (!difference.empty()) {
            std::fprintf(stderr, "our 1/8 scale picture differs from libjpeg's (%s): %s\n",
                         split == SplitScan::always ? "split" : "one thread", difference.c_str());
            std::abort();
        }
    }
    return 0;
}
