#pragma once

#include <QSize>

namespace platform {

// Width and height of the rectangle that bounds all monitors together.
QSize desktopSize();

} // namespace platform
