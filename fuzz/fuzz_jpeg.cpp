/*
 * Runs the JPEG decoder on each input through the shared harness.
 */
#include "fuzz_support.h"

#include "platform/pictures/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzDecoder(platform::pictures::decodeJpeg, data, size);
}
