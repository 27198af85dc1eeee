#include "platform/pictures/emf_drawing.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/metafile_size.h"
#include "platform/pictures/svg_rasterizer.h"

#include <cstdlib>
#include <optional>

#include <emf2svg.h>

namespace platform::pictures {

namespace {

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

} // namespace platform::pictures
