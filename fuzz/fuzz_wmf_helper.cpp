// The metafile helper's own input, drawn in this process as the helper
// draws it, under the sanitizers: the wmf decoder's target hands its files
// to the main build's helper, which runs without them. The helper is only
// ever handed files whose records the game has checked, so the same check
// comes first here.
#include "fuzz_support.h"

#include "platform/pictures/decode_failure.h"
#include "platform/pictures/wmf_record_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        platform::pictures::checkWmfRecords(
            QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const platform::pictures::DecodeFailure&) {
        return 0;
    }
    return fuzzMetafileHelper(platform::pictures::MetafileKind::Wmf, data, size);
}
