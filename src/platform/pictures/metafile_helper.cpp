/*
 * Has a metafile drawn in a separate process and defines the byte format of the answer.
 * drawInMetafileHelper passes the kind and size as arguments and the metafile as input, then turns
 * the answer into an image or a DecodeFailure. packDrawing and packFailure write the two kinds of
 * answer it reads, so tags, header and pixel format must change on both sides together.
 */
#include "platform/pictures/metafile_helper.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/isolated_call.h"
#include "platform/pictures/picture_limits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

#ifndef PG_METAFILE_HELPER_BUILD_PATH
#define PG_METAFILE_HELPER_BUILD_PATH ""
#endif

namespace platform::pictures {

namespace {

constexpr char kDrawingTag[4] = {'P', 'G', 'P', 'X'};
constexpr char kFailureTag[4] = {'P', 'G', 'N', 'O'};
// Four bytes of tag, then the width and the height in four little-endian bytes each.
constexpr qsizetype kHeaderBytes = 12;
const char* const kHelperName = "picture-games-metafile";

} // namespace

// The first executable candidate wins. applicationDirPath needs an application object, so without
// one only the build path is left. When nothing is executable the first candidate is returned all
// the same, so a result does not prove that the helper exists.
QString metafileHelperPath()
{
    QStringList candidates;
    if (QCoreApplication::instance() != nullptr) {
        const QString here = QCoreApplication::applicationDirPath();
        candidates << here + QLatin1Char('/') + QLatin1String(kHelperName)
                   << here + QStringLiteral("/../lib/picture-games/") + QLatin1String(kHelperName);
    }
    candidates << QString::fromLocal8Bit(PG_METAFILE_HELPER_BUILD_PATH);
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isExecutable())
            return candidate;
    }
    return candidates.front();
}

QByteArray packDrawing(const QImage& drawing)
{
    const QImage pixels = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray packed(kHeaderBytes, '\0');
    std::memcpy(packed.data(), kDrawingTag, 4);
    qToLittleEndian<quint32>(quint32(pixels.width()), packed.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), packed.data() + 8);
    packed.reserve(kHeaderBytes + qsizetype(pixels.width()) * pixels.height() * 4);
    // Rows are appended without any scan line padding and in the machine's own byte order;
    // drawInMetafileHelper copies them back the same way.
    for (int y = 0; y < pixels.height(); ++y)
        packed.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return packed;
}

QByteArray packFailure(const QString& reason)
{
    return QByteArray(kFailureTag, 4) + reason.toUtf8();
}

QImage drawInMetafileHelper(MetafileKind kind, const QByteArray& bytes, QSize shownSize, const IsolationLimits& limits,
                            const QString& failure)
{
    // A default QSize is -1 by -1 and reaches the helper as 0 and 0.
    const QStringList arguments {kind == MetafileKind::Wmf ? QStringLiteral("wmf") : QStringLiteral("emf"),
                                 QString::number(std::max(0, shownSize.width())),
                                 QString::number(std::max(0, shownSize.height()))};
    QString why;
    const std::optional<QByteArray> answer = runIsolated(metafileHelperPath(), arguments, bytes, limits, why);
    if (!answer)
        throw DecodeFailure(failure.arg(why));
    // What follows this tag is the whole message in UTF-8; it is thrown as it stands, not put into
    // `failure`.
    if (answer->startsWith(QByteArray(kFailureTag, 4)))
        throw DecodeFailure(QString::fromUtf8(answer->mid(4)));
    // The helper drew what the file said; its answer is checked all the same.
    const auto* data = answer->constData();
    if (answer->size() < kHeaderBytes || std::memcmp(data, kDrawingTag, 4) != 0)
        throw DecodeFailure(failure.arg(PictureText::tr("could not be read")));
    const qint64 width = qFromLittleEndian<quint32>(data + 4);
    const qint64 height = qFromLittleEndian<quint32>(data + 8);
    requirePixelBudget(width, height);
    // The length must match exactly: 10×5 pixels take 12 + 200 = 212 bytes. The row copies below
    // rely on it to stay inside the answer.
    if (width == 0 || height == 0 || answer->size() != kHeaderBytes + width * height * 4)
        throw DecodeFailure(failure.arg(PictureText::tr("could not be read")));
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw DecodeFailure(PictureText::tr("not enough memory for the picture"));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), data + kHeaderBytes + y * width * 4, std::size_t(width) * 4);
    return image;
}

} // namespace platform::pictures
