#include "platform/pictures/wmf_decoder.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/isolated_call.h"
#include "platform/pictures/metafile_helper.h"
#include "platform/pictures/wmf_record_check.h"

namespace platform::pictures {

Picture decodeWmf(const QByteArray& bytes, QSize shownSize, const DecodeControl& control)
{
    checkWmfRecords(bytes);

    // NOTE: libwmf plays the records in the metafile helper. Checking the
    // records first stops the faults fuzzing found, but libwmf keeps dangling
    // pointers to deleted objects and trusts much of what it reads; whatever
    // is left ends the helper, not the program.
    IsolationLimits limits;
    limits.timeoutMilliseconds = 10000;
    Picture picture;
    picture.pixels = drawInMetafileHelper(MetafileKind::Wmf, bytes, shownSize, limits, control,
                                          PictureText::tr("damaged WMF data: libwmf %1"));
    // Metafiles are drawn for one size; a larger showing draws them again.
    picture.reduced = true;
    return picture;
}

} // namespace platform::pictures
