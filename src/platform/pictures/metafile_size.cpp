#include "platform/pictures/metafile_size.h"

#include "platform/pictures/picture_limits.h"

#include <cmath>

namespace platform::pictures {

namespace {
// A metafile naming no size of its own, or an absurd one, is drawn at most
// this large on its longer side when no shown size is asked for.
constexpr double kLongestNaturalSide = 2048;
constexpr double kDefaultSide = 256;
} // namespace

QSize metafilePixelSize(QSize shownSize, QSizeF naturalPixels)
{
    if (!shownSize.isEmpty()) {
        requirePixelBudget(shownSize.width(), shownSize.height());
        return shownSize;
    }
    double width = naturalPixels.width(), height = naturalPixels.height();
    if (!(width >= 1 && height >= 1) || !std::isfinite(width) || !std::isfinite(height))
        width = height = kDefaultSide;
    const double longest = std::max(width, height);
    if (longest > kLongestNaturalSide) {
        width *= kLongestNaturalSide / longest;
        height *= kLongestNaturalSide / longest;
    }
    return QSize(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
}

} // namespace platform::pictures
