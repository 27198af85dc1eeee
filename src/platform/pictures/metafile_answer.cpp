/*
 * Turns the outcome of drawing a WMF or EMF file into bytes: packed pixels, the packed reason of a
 * DecodeFailure, or an empty array for ConversionRefused; another kind of exception passes to the
 * caller.
 */
#include "platform/pictures/metafile_answer.h"

#include "platform/pictures/decode_failure.h"
#include "platform/pictures/emf_drawing.h"
#include "platform/pictures/wmf_drawing.h"

namespace platform::pictures {

QByteArray answerMetafile(MetafileKind kind, const QByteArray& bytes, QSize shownSize)
{
    try {
        const QImage drawing =
            kind == MetafileKind::Wmf ? drawWmfHere(bytes, shownSize) : drawEmfHere(bytes, shownSize);
        return packDrawing(drawing);
    } catch (const DecodeFailure& failure) {
        return packFailure(failure.reason());
    } catch (const ConversionRefused&) {
        return {};
    }
}

} // namespace platform::pictures
