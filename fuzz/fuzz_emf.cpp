/*
 * Runs the EMF decoder on each input through the shared harness.
 */
#include "fuzz_support.h"

#include "platform/pictures/emf_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzDecoder(platform::pictures::decodeEmf, data, size);
}
