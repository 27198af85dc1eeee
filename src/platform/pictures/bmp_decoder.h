#pragma once

#include "platform/picture.h"
#include "platform/pictures/decode_control.h"

#include <QByteArray>
#include <QSize>

namespace platform::pictures {

// Decodes BMP bytes as Qt's BMP reader does, the format forced (a JPEG named
// .bmp fails). BMP cannot be decoded smaller; the loader shrinks large ones
// afterwards. Throws DecodeFailure.
Picture decodeBmp(const QByteArray& bytes, QSize shownSize, const DecodeControl& control = {});

} // namespace platform::pictures
