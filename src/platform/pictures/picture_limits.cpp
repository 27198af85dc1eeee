#include "platform/pictures/picture_limits.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"

namespace platform::pictures {

void requirePixelBudget(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        throw DecodeFailure(PictureText::tr("picture has no pixels (%1×%2)").arg(width).arg(height));
    // Both factors are below 2^32 for every format we read, so the product fits.
    if (width > 0xffffffffll || height > 0xffffffffll || width * height > kMaxPicturePixels)
        throw DecodeFailure(PictureText::tr("picture too large: %1×%2 pixels, the limit is %3 megapixels")
                                .arg(width).arg(height).arg(kMaxPicturePixels / 1'000'000));
}

} // namespace platform::pictures
