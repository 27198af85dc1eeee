#pragma once

#include <QPainter>
#include <QPicture>
#include <QSize>
#include <QRectF>

extern "C" {
#include <libwmf/api.h>
}

namespace platform::pictures {

class WmfAllocations;

// What libwmf's player draws into: a QPainter recording into a QPicture for
// a picture of `size` pixels, mapping the metafile's bounding box onto it.
// NOTE: the player runs in the metafile helper, which then rasterizes the
// recording itself and hands the program plain pixels.
struct WmfCanvas {
    // Where the strings libwmf hands over are read within their blocks.
    const WmfAllocations* allocations = nullptr;
    QSize size;
    QPicture recording;
    QRectF bounds; // in libwmf's device coordinates
    QPainter painter;
};

// Installs our drawing layer as libwmf's device, in place of its own SVG or
// gd devices: colours come out exact, open polylines stay open, and text is
// decoded from the font's character set. Passed as wmfAPI_Options::function;
// the canvas is found through wmfAPI::user_data.
void installWmfQtDevice(wmfAPI* api);

} // namespace platform::pictures
