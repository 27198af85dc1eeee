/*
 * Scales down a picture more than twice the shown size both ways and marks it reduced; others
 * return unchanged.
 */
#include "platform/pictures/shrink_to_shown.h"

#include <cmath>

namespace platform::pictures {

Picture shrinkToShown(Picture picture, QSize shownSize)
{
    const QSize size = picture.pixels.size();
    if (shownSize.isEmpty() || size.width() <= 2 * shownSize.width() || size.height() <= 2 * shownSize.height())
        return picture;
    // The larger ratio keeps both sides large enough: 800x400 shown at 100x100 gives 0.25 and
    // 200x100, while 0.125 would leave a height of 50.
    const double factor =
        std::max(double(shownSize.width()) / size.width(), double(shownSize.height()) / size.height());
    const QSize target(std::max(shownSize.width(), int(std::ceil(size.width() * factor))),
                       std::max(shownSize.height(), int(std::ceil(size.height() * factor))));
    picture.pixels = picture.pixels.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.reduced = true;
    return picture;
}

} // namespace platform::pictures
