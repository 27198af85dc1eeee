#pragma once

#include "platform/picture.h"
#include "platform/pictures/decode_control.h"
#include "platform/pictures/metafile_helper.h"

#include <QByteArray>
#include <QSize>
#include <cstddef>
#include <cstdint>

using DecodeForFuzzing = platform::Picture (*)(const QByteArray&, QSize, const platform::pictures::DecodeControl&);

// Feeds one input to a decoder at full size and at a small shown size;
// a DecodeFailure is a fine answer, anything else is a finding.
int fuzzDecoder(DecodeForFuzzing decode, const std::uint8_t* data, std::size_t size);

// Feeds one input to the metafile helper's drawing, as the helper reads it on
// its standard input, at full size and at a small shown size.
int fuzzMetafileHelper(platform::pictures::MetafileKind kind, const std::uint8_t* data, std::size_t size);
