#pragma once

#include "platform/picture.h"

#include <QSize>

namespace platform::pictures {

// Pictures that cannot be decoded smaller (BMP, ICO, a JPEG past 1/8) are
// shrunk when they are more than twice the shown size both ways, so that the
// memory a cached picture takes follows the size it is shown at. The result
// keeps its proportions and stays at least `shownSize`.
Picture shrinkToShown(Picture picture, QSize shownSize);

} // namespace platform::pictures
