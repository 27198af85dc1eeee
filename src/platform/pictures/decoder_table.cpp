#include "platform/pictures/decoder_table.h"

#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/emf_decoder.h"
#include "platform/pictures/ico_decoder.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/wmf_decoder.h"

#include <array>

namespace platform::pictures {

namespace {

struct DecoderRow {
    const char* extension;
    DecodeFunction decode;
    bool inHelperProcess;
    DecodeFunction beforeToolkit;
};

constexpr std::array kDecoders{
    DecoderRow{"bmp", decodeBmp, false, decodePlainBmp},
    DecoderRow{"ico", decodeIco, false, nullptr},
    DecoderRow{"jpg", decodeJpeg, false, decodeJpeg},
    DecoderRow{"jpeg", decodeJpeg, false, decodeJpeg},
    DecoderRow{"wmf", decodeWmf, true, nullptr},
    DecoderRow{"emf", decodeEmf, true, nullptr},
};

const DecoderRow* rowFor(const QString& extension)
{
    for (const DecoderRow& row : kDecoders) {
        if (extension.compare(QLatin1String(row.extension), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace

DecodeFunction decoderForExtension(const QString& extension)
{
    const DecoderRow* row = rowFor(extension);
    return row ? row->decode : nullptr;
}

bool decodesInHelperProcess(const QString& extension)
{
    const DecoderRow* row = rowFor(extension);
    return row && row->inHelperProcess;
}

DecodeFunction decoderBeforeToolkit(const QString& extension)
{
    const DecoderRow* row = rowFor(extension);
    return row ? row->beforeToolkit : nullptr;
}

} // namespace platform::pictures
