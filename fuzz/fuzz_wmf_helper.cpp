// The metafile helper's own input, drawn in this process as the helper
// draws it, under the sanitizers: the wmf decoder's target hands its
// files to the main build's helper, which runs without them.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzMetafileHelper(platform::pictures::MetafileKind::Wmf, data, size);
}
