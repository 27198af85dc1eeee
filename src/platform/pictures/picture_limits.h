#pragma once

#include <QtGlobal>

namespace platform::pictures {

// NOTE: a picture game never needs more than a screenful of pixels; these
// bounds keep a hostile or broken file from taking the machine's memory.
inline constexpr qint64 kMaxPicturePixels = 100'000'000;
inline constexpr qint64 kMaxPictureFileBytes = 256ll * 1024 * 1024;

// Throws DecodeFailure when a picture of this size may not be allocated.
// Sizes are taken in 64 bits so that the product cannot overflow.
void requirePixelBudget(qint64 width, qint64 height);

} // namespace platform::pictures
