#include "platform/pictures/emf_decoder.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/isolated_call.h"
#include "platform/pictures/metafile_helper.h"
#include "platform/pictures/metafile_size.h"
#include "platform/pictures/svg_rasterizer.h"

#include <QtEndian>
#include <cstdlib>
#include <optional>

#include <emf2svg.h>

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

// libemf2svg writes the drawing as SVG, which Qt then draws at the shown
// size, so the picture stays sharp however large it is shown.
std::optional<QByteArray> convertInThisProcess(const QByteArray& bytes)
{
    generatorOptions options {};
    // NOTE: with a namespace prefix libemf2svg closes some elements without
    // it, which is not XML; with none its output is well-formed.
    options.nameSpace = const_cast<char*>("");
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    // Zero lets the converter keep the metafile's own proportions and size.
    options.imgWidth = 0;
    options.imgHeight = 0;
    char* svg = nullptr;
    std::size_t svgLength = 0;
    // libemf2svg takes a mutable buffer but does not change it.
    QByteArray input = bytes;
    const int ok = emf2svg(input.data(), std::size_t(input.size()), &svg, &svgLength, &options);
    std::optional<QByteArray> result;
    if (svg != nullptr) {
        if (ok)
            result = QByteArray(svg, qsizetype(svgLength));
        std::free(svg);
    }
    return result;
}

} // namespace

QImage drawEmfHere(const QByteArray& bytes, QSize shownSize)
{
    const std::optional<QByteArray> svg = convertInThisProcess(bytes);
    if (!svg)
        throw ConversionRefused {};
    if (svg->isEmpty())
        throw DecodeFailure(PictureText::tr("damaged EMF data: libemf2svg could not read it"));
    const QSize size = metafilePixelSize(shownSize, svgNaturalSize(*svg));
    QImage image = rasterizeSvg(*svg, size);
    if (image.isNull())
        throw DecodeFailure(PictureText::tr("damaged EMF data: the drawing could not be read"));
    return image;
}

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
