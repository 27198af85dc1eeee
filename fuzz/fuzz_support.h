#pragma once

#include "platform/picture.h"

#include <QByteArray>
#include <QSize>
#include <cstddef>
#include <cstdint>

using DecodeForFuzzing = platform::Picture (*)(const QByteArray&, QSize);

// Feeds one input to a decoder at full size and at a small shown size;
// a DecodeFailure is a fine answer, anything else is a finding.
int fuzzDecoder(DecodeForFuzzing decode, const std::uint8_t* data, std::size_t size);
