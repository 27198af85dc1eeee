#include "platform/pictures/wmf_drawing.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/metafile_size.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/wmf_allocations.h"
#include "platform/pictures/wmf_qt_device.h"

#include <QPainter>
#include <QPicture>

namespace platform::pictures {

namespace {

struct WmfSession {
    WmfAllocations allocations;
    wmfAPI* api = nullptr;
    ~WmfSession()
    {
        if (api != nullptr)
            wmf_lite_destroy(api);
    }
};

// `step` is marked for translation where it is written.
[[noreturn]] void failWith(const char* step, wmf_error_t error)
{
    throw DecodeFailure(PictureText::tr("damaged WMF data: %1 (error %2)").arg(PictureText::tr(step)).arg(int(error)));
}

// What the helper hands back: the picture's size in pixels and the drawing,
// recorded, not yet rasterized.
struct RecordedPicture {
    QSize size;
    QByteArray drawing;
};

// Plays the metafile with libwmf into a recording. Runs in the helper process.
RecordedPicture playWithLibwmf(const QByteArray& bytes, QSize shownSize)
{
    WmfSession session;
    wmfAPI_Options options {};
    options.context = &session.allocations;
    options.malloc = WmfAllocations::allocate;
    options.realloc = WmfAllocations::reallocate;
    options.free = WmfAllocations::release;
    options.function = installWmfQtDevice;
    const unsigned long flags =
        WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (const wmf_error_t error = wmf_lite_create(&session.api, flags, &options); error != wmf_E_None) {
        session.api = nullptr;
        failWith(QT_TRANSLATE_NOOP("PictureText", "libwmf could not start on it"), error);
    }
    WmfCanvas canvas;
    canvas.allocations = &session.allocations;
    session.api->user_data = &canvas;

    // libwmf reads from this copy; it never writes to it.
    QByteArray data = bytes;
    auto* raw = reinterpret_cast<unsigned char*>(data.data());
    if (const wmf_error_t error = wmf_mem_open(session.api, raw, long(data.size())); error != wmf_E_None)
        failWith(QT_TRANSLATE_NOOP("PictureText", "libwmf could not open it"), error);
    wmfD_Rect bbox {};
    if (const wmf_error_t error = wmf_scan(session.api, 0, &bbox); error != wmf_E_None)
        failWith(QT_TRANSLATE_NOOP("PictureText", "libwmf could not read it"), error);
    canvas.bounds = QRectF(QPointF(bbox.TL.x, bbox.TL.y), QPointF(bbox.BR.x, bbox.BR.y));
    if (!(canvas.bounds.width() > 0 && canvas.bounds.height() > 0))
        throw DecodeFailure(PictureText::tr("damaged WMF data: the picture has no extent"));

    unsigned int naturalWidth = 0, naturalHeight = 0;
    wmf_display_size(session.api, &naturalWidth, &naturalHeight, 96, 96);
    canvas.size = metafilePixelSize(shownSize, QSizeF(naturalWidth, naturalHeight));
    const wmf_error_t played = wmf_play(session.api, 0, &bbox);
    if (canvas.painter.isActive())
        canvas.painter.end();
    if (played != wmf_E_None)
        failWith(QT_TRANSLATE_NOOP("PictureText", "libwmf could not draw it"), played);
    return {canvas.size, QByteArray(canvas.recording.data(), qsizetype(canvas.recording.size()))};
}

// Rasterizes the recording at its size.
QImage rasterize(const RecordedPicture& recorded)
{
    requirePixelBudget(recorded.size.width(), recorded.size.height());
    QImage image(recorded.size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw DecodeFailure(PictureText::tr("not enough memory for the picture"));
    // NOTE: the picture starts transparent, so a metafile without a
    // background shows what is behind the component, as on Windows.
    image.fill(Qt::transparent);
    QPicture drawing;
    drawing.setData(recorded.drawing.constData(), uint(recorded.drawing.size()));
    QPainter painter(&image);
    // play() keeps the recorded coordinates; drawPicture() would rescale them
    // by the screen's resolution.
    if (!drawing.play(&painter))
        throw DecodeFailure(PictureText::tr("damaged WMF data: incomplete answer from libwmf"));
    return image;
}

} // namespace

QImage drawWmfHere(const QByteArray& bytes, QSize shownSize)
{
    return rasterize(playWithLibwmf(bytes, shownSize));
}

} // namespace platform::pictures
