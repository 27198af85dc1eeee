// The metafile helper's own input, drawn in this process as the helper
// draws it, under the sanitizers: the emf decoder's target hands its
// files to the main build's helper, which runs without them.
//
// NOTE: libemf2svg calls FcFini() for some text records, and fontconfig then
// aborts the process. In the helper that ends the helper only, and the game
// reports the picture as unreadable; here it ends a fuzzing run within
// seconds. Such an abort in fontconfig is that known fault, not a new one.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzMetafileHelper(platform::pictures::MetafileKind::Emf, data, size);
}
