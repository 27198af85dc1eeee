#pragma once

#include "platform/picture.h"
#include "platform/pictures/decode_control.h"

#include <QByteArray>
#include <QSize>

namespace platform::pictures {

// Decodes ICO bytes with Qt's ICO reader, the format forced. Of the icon's
// entries it keeps the largest, and of equal sizes the one with the most
// colours, because icons are stretched to the size of a button.
// Throws DecodeFailure.
Picture decodeIco(const QByteArray& bytes, QSize shownSize, const DecodeControl& control = {});

} // namespace platform::pictures
