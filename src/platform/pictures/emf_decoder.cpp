#include "platform/pictures/emf_decoder.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/isolated_call.h"
#include "platform/pictures/metafile_helper.h"

#include <QtEndian>

namespace platform::pictures {

namespace {

constexpr quint32 kEmrHeader = 1;
constexpr quint32 kEmfSignature = 0x464D4520; // " EMF"
constexpr qint64 kMinimalHeaderBytes = 88;

// libemf2svg is given only what looks like an EMF: a header record of a
// sane size with the signature, inside the file.
void checkEmfHeader(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < kMinimalHeaderBytes || qFromLittleEndian<quint32>(data) != kEmrHeader ||
        qFromLittleEndian<quint32>(data + 40) != kEmfSignature)
        throw DecodeFailure(PictureText::tr("damaged EMF data: not an enhanced metafile"));
    const qint64 headerBytes = qFromLittleEndian<quint32>(data + 4);
    if (headerBytes < kMinimalHeaderBytes || headerBytes > bytes.size())
        throw DecodeFailure(PictureText::tr("damaged EMF data: bad header size"));
}

} // namespace

Picture decodeEmf(const QByteArray& bytes, QSize shownSize, const DecodeControl& control)
{
    checkEmfHeader(bytes);
    // NOTE: libemf2svg runs in the metafile helper. For every text record it
    // calls FcFini(), tearing down fontconfig under Qt's feet (fontconfig then
    // aborts the program), and damaged files can make it run for minutes. The
    // helper takes those blows; the program gets a clean error.
    Picture picture;
    picture.pixels = drawInMetafileHelper(MetafileKind::Emf, bytes, shownSize, IsolationLimits {}, control,
                                          PictureText::tr("damaged EMF data: libemf2svg %1"));
    // Metafiles are drawn for one size; a larger showing draws them again.
    picture.reduced = true;
    return picture;
}

} // namespace platform::pictures
