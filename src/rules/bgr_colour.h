#pragma once

#include <QtGlobal>

namespace rules {

// A colour's three channels, each 0..255.
struct Rgb {
    int red;
    int green;
    int blue;
};

// Game.ini writes colours (TextColor, FocusColor) as Windows programs do,
// $00BBGGRR: red in the lowest byte, then green, then blue. The top byte is
// not a channel and is ignored, so a negative number still gives a colour.
constexpr Rgb rgbFromBgr(qint64 bgr)
{
    const auto value = quint32(bgr);
    return {int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
}

} // namespace rules
