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
};

constexpr std::array kDecoders{
    DecoderRow{"bmp", decodeBmp, false},
    DecoderRow{"ico", decodeIco, false},
    DecoderRow{"jpg", decodeJpeg, false},
    DecoderRow{"jpeg", decodeJpeg, false},
    DecoderRow{"wmf", decodeWmf, true},
    DecoderRow{"emf", decodeEmf, true},
};

} // namespace

DecodeFunction decoderForExtension(const QString& extension)
{
    for (const DecoderRow& row : kDecoders) {
        if (extension.compare(QLatin1String(row.extension), Qt::CaseInsensitive) == 0)
            return row.decode;
    }
    return nullptr;
}

bool decodesInHelperProcess(const QString& extension)
{
    for (const DecoderRow& row : kDecoders) {
        if (extension.compare(QLatin1String(row.extension), Qt::CaseInsensitive) == 0)
            return row.inHelperProcess;
    }
    return false;
}

} // namespace platform::pictures
