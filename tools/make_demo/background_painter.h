#pragma once

#include <QImage>

namespace make_demo {

// The picture behind every screen: 1920 by 1080 pixels of sky, sun, clouds and
// meadow. The middle is left calm because the buttons and texts go there.
QImage paintBackground();

} // namespace make_demo
