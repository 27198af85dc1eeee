#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

extern "C" {
#include <libwmf/api.h>
}

namespace platform::pictures {

// What libwmf's player draws into: a QPainter on an image of the shown size,
// mapping the metafile's bounding box onto the whole image.
struct WmfCanvas {
    QImage* image = nullptr;
    QRectF bounds; // in libwmf's device coordinates
    QPainter painter;
};

// Installs our drawing layer as libwmf's device, in place of its own SVG or
// gd devices: colours come out exact, open polylines stay open, and text is
// decoded from the font's character set. Passed as wmfAPI_Options::function;
// the canvas is found through wmfAPI::user_data.
void installWmfQtDevice(wmfAPI* api);

} // namespace platform::pictures
