#pragma once

#include <QSize>
#include <QtGlobal>

namespace platform::pictures {

// NOTE: a picture game never needs more than a screenful of pixels; these
// bounds keep a hostile or broken file from taking the machine's memory.
inline constexpr qint64 kMaxPicturePixels = 100'000'000;
inline constexpr qint64 kMaxPictureFileBytes = 256ll * 1024 * 1024;

// A large screen's worth of pixels (3840×2400). Pictures up to this size are
// never refused for what the file holds or where they are shown.
inline constexpr qint64 kScreenfulPixels = 3840ll * 2400;

// Throws DecodeFailure when a picture of this size may not be allocated.
// Sizes are taken in 64 bits so that the product cannot overflow.
void requirePixelBudget(qint64 width, qint64 height);

inline constexpr qint64 kMaxPixelsPerFileByte = 256;

// Throws DecodeFailure when a header claims far more pixels than a file of
// `fileBytes` can describe: more than a screenful and more than
// `pixelsPerFileByte` pixels for every byte. No format we read packs real pictures that densely (a
// JPEG needs at least a bit for every 8×8 block of every component), so such
// a file is cut short or made up, and drawing it would cost seconds of
// padding for nothing to see.
void requireDataForClaimedSize(qint64 width, qint64 height, qint64 fileBytes, const char* formatName,
                               qint64 pixelsPerFileByte = kMaxPixelsPerFileByte);

// Throws DecodeFailure when a picture decoded for a place of `shownSize`
// would still have far more pixels than that place (more than four times
// its area and more than a screenful): only a made-up header gets there.
// An empty `shownSize` asks for the full size and checks nothing.
void requireShownBudget(qint64 width, qint64 height, QSize shownSize);

} // namespace platform::pictures
