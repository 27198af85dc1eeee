/*
 * Three checks that decoders can make on a picture's dimensions, each throwing DecodeFailure with
 * a message that names the numbers. They compare the size with a fixed ceiling, with the bytes of
 * the file and with the place the picture is shown in; the last two let anything up to a screenful
 * through.
 */
#include "platform/pictures/picture_limits.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"

#include <algorithm>

namespace platform::pictures {

void requirePixelBudget(qint64 width, qint64 height)
{
    // Tested first, so the product below is taken of positive numbers only. The limit itself
    // passes: 10000×10000 is accepted, 10001×10000 is not.
    if (width <= 0 || height <= 0)
        throw DecodeFailure(PictureText::tr("picture has no pixels (%1×%2)").arg(width).arg(height));
    // Both factors are below 2^32 for every format we read, so the product fits.
    if (width > 0xffffffffll || height > 0xffffffffll || width * height > kMaxPicturePixels)
        throw DecodeFailure(PictureText::tr("picture too large: %1×%2 pixels, the limit is %3 megapixels")
                                .arg(width)
                                .arg(height)
                                .arg(kMaxPicturePixels / 1'000'000));
}

void requireDataForClaimedSize(qint64 width, qint64 height, qint64 fileBytes, const char* formatName,
                               qint64 pixelsPerFileByte)
{
    if (width <= 0 || height <= 0 || width > 0xffffffffll || height > 0xffffffffll)
        return; // requirePixelBudget names these
    const qint64 pixels = width * height;
    // Dividing the pixels avoids a multiplication of the file size that could overflow; the
    // divisor must not be zero. At 256 pixels per byte, 10000×10000 needs a file of at least
    // 390,625 bytes.
    if (pixels <= kScreenfulPixels || pixels / pixelsPerFileByte <= fileBytes)
        return;
    throw DecodeFailure(PictureText::tr("damaged %1 data: the header claims %2×%3 pixels, far more than "
                                        "%4 bytes can hold (the file is cut short or damaged)")
                            .arg(QLatin1String(formatName))
                            .arg(width)
                            .arg(height)
                            .arg(fileBytes));
}

void requireShownBudget(qint64 width, qint64 height, QSize shownSize)
{
    if (shownSize.isEmpty())
        return;
    const qint64 shownArea = qint64(shownSize.width()) * shownSize.height();
    // For a place of 1920×1080 four times the area is 8,294,400, so the screenful of 9,216,000
    // decides; for 2560×1440 it is 14,745,600 and the area decides.
    if (width * height <= std::max(4 * shownArea, kScreenfulPixels))
        return;
    throw DecodeFailure(PictureText::tr("picture too large to show: %1×%2 pixels even at the smallest scale "
                                        "for a place of %3×%4")
                            .arg(width)
                            .arg(height)
                            .arg(shownSize.width())
                            .arg(shownSize.height()));
}

} // namespace platform::pictures
