/*
 * Has WMF and EMF files drawn by a separate program and holds both ends of the byte format in
 * which it answers. drawInMetafileHelper finds the program, gives it the kind and size as
 * arguments and the file's bytes through runIsolated, then turns the answer into an image or a
 * DecodeFailure. packDrawing and packFailure build such answers. The first four bytes tell the two
 * apart, so packing and reading have to change together.
 */
#include "platform/pictures/metafile_helper.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/decode_control.h"
#include "platform/pictures/isolated_call.h"
#include "platform/pictures/metafile_size.h"
#include "platform/pictures/picture_limits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace platform::pictures {

namespace {

constexpr char kDrawingTag[4] = {'P', 'G', 'P', 'X'};
constexpr char kFailureTag[4] = {'P', 'G', 'N', 'O'};
// The tag, then width and height as 32-bit little-endian numbers; the pixel rows follow directly.
constexpr qsizetype kHeaderBytes = 12;
const char* const kHelperName = "picture-games-metafile";
// Room for the helper's reason when it cannot draw.
constexpr qint64 kFailureAnswerBytes = 64 * 1024;

// What a broken installation is reported as, instead of blaming the picture.
[[noreturn]] void failAsBrokenInstallation(const QString& helper)
{
    throw DecodeFailure(PictureText::tr("the program is not installed completely: its helper for WMF and EMF "
                                        "pictures, %1, is missing or cannot run; install the picture games again")
                            .arg(QDir::toNativeSeparators(helper)));
}

} // namespace

QString metafileHelperPath()
{
    // A path named here is returned untested; drawInMetafileHelper tests it before use.
    const QString named = qEnvironmentVariable("PICTURE_GAMES_METAFILE_HELPER");
    if (!named.isEmpty())
        return named;
    QStringList candidates;
    // applicationDirPath needs a QCoreApplication, so it is asked only when one exists.
    if (QCoreApplication::instance() != nullptr) {
        const QString here = QCoreApplication::applicationDirPath();
        candidates << here + QLatin1Char('/') + QLatin1String(kHelperName)
                   << QDir::cleanPath(here + QStringLiteral("/../lib/picture-games/") + QLatin1String(kHelperName));
    } else {
        candidates << QLatin1String(kHelperName);
    }
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return candidate;
    }
    // With no usable candidate the first is returned all the same, so the caller's error has a
    // path to name. Both branches above add a candidate, so the list is not empty.
    return candidates.front();
}

QByteArray packDrawing(const QImage& drawing)
{
    // Fixes four bytes per pixel whatever format was drawn; the reader's length check counts on
    // it.
    const QImage pixels = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray packed(kHeaderBytes, '\0');
    std::memcpy(packed.data(), kDrawingTag, 4);
    qToLittleEndian<quint32>(quint32(pixels.width()), packed.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), packed.data() + 8);
    packed.reserve(kHeaderBytes + qsizetype(pixels.width()) * pixels.height() * 4);
    // Going by scan line packs the rows exactly width * 4 bytes apart, whatever stride the image
    // has.
    for (int y = 0; y < pixels.height(); ++y)
        packed.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return packed;
}

QByteArray packFailure(const QString& reason)
{
    // No length is stored: the reason runs to the end of the answer.
    return QByteArray(kFailureTag, 4) + reason.toUtf8();
}

QImage drawInMetafileHelper(MetafileKind kind, const QByteArray& bytes, QSize shownSize, IsolationLimits limits,
                            const DecodeControl& control, const QString& failure)
{
    const QString helper = metafileHelperPath();
    const QFileInfo helperFile(helper);
    if (!helperFile.isFile() || !helperFile.isExecutable())
        failAsBrokenInstallation(helper);
    // An invalid QSize is -1 by -1 and is sent as 0 and 0.
    const QStringList arguments {kind == MetafileKind::Wmf ? QStringLiteral("wmf") : QStringLiteral("emf"),
                                 QString::number(std::max(0, shownSize.width())),
                                 QString::number(std::max(0, shownSize.height()))};
    // The drawing is never larger than its place, or than the largest natural
    // size; a helper writing more is stopped there.
    const QSize largest = shownSize.isEmpty() ? metafilePixelSize({}, QSizeF(1e9, 1e9)) : shownSize;
    // A 10 x 10 picture needs only 12 + 400 bytes, so the limit is raised to 65536 to leave room
    // for a reason.
    limits.maxOutputBytes =
        std::max(kHeaderBytes + qint64(largest.width()) * largest.height() * 4, kFailureAnswerBytes);
    limits.abandoned = control.abandoned;
    QString why;
    IsolatedFailure ended = IsolatedFailure::None;
    const std::optional<QByteArray> answer = runIsolated(helper, arguments, bytes, limits, why, &ended);
    // Must precede the test for a missing answer, which would put the failure down to the picture.
    if (ended == IsolatedFailure::NotStarted || ended == IsolatedFailure::StoppedFromOutside)
        failAsBrokenInstallation(helper);
    if (!answer)
        throw DecodeFailure(failure.arg(why));
    // Tested before the header, because an answer with a short reason can be under 12 bytes.
    if (answer->startsWith(QByteArray(kFailureTag, 4)))
        throw DecodeFailure(QString::fromUtf8(answer->mid(4)));
    // The helper drew what the file said; its answer is checked all the same.
    const auto* data = answer->constData();
    if (answer->size() < kHeaderBytes || std::memcmp(data, kDrawingTag, 4) != 0)
        throw DecodeFailure(failure.arg(PictureText::tr("could not be read")));
    const qint64 width = qFromLittleEndian<quint32>(data + 4);
    const qint64 height = qFromLittleEndian<quint32>(data + 8);
    requirePixelBudget(width, height);
    // A requested size must be met exactly; an empty one leaves the choice to the helper. The
    // length must match too, or the row copies below could read past the answer: 100 x 50 pixels
    // take 12 + 20000 bytes.
    const bool sizeAsked = shownSize.isEmpty() || QSize(int(width), int(height)) == shownSize;
    if (!sizeAsked || answer->size() != kHeaderBytes + width * height * 4)
        throw DecodeFailure(failure.arg(PictureText::tr("could not be read")));
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw DecodeFailure(PictureText::tr("not enough memory for the picture"));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), data + kHeaderBytes + y * width * 4, std::size_t(width) * 4);
    return image;
}

} // namespace platform::pictures
