/*
 * Maps a file extension to its decode function through one fixed table, and tells from that
 * function alone whether decoding waits on the metafile helper.
 */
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
};

constexpr std::array kDecoders {
    DecoderRow {"bmp", decodeBmp},   DecoderRow {"ico", decodeIco}, DecoderRow {"jpg", decodeJpeg},
    DecoderRow {"jpeg", decodeJpeg}, DecoderRow {"wmf", decodeWmf}, DecoderRow {"emf", decodeEmf},
};

const DecoderRow* rowFor(const QString& extension)
{
    for (const DecoderRow& row : kDecoders) {
        // The whole extension must match: "JPG" finds the jpg row, while ".jpg" or an empty string
        // finds none.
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

bool decodesInHelper(DecodeFunction decode)
{
    // Compares function addresses, so another decoder that draws in the helper must be added here
    // too; nullptr gives false.
    return decode == decodeWmf || decode == decodeEmf;
}

} // namespace platform::pictures
