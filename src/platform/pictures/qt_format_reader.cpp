/*
 * Decodes in-memory bytes as one named Qt format, holding them to the pixel budget before and
 * after the read, and separately converts images to a 32-bit drawing format.
 */
#include "platform/pictures/qt_format_reader.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/picture_limits.h"

namespace platform::pictures {

// The buffer reads from the member bytes_, not the argument, so bytes_ must stay declared before
// buffer_ and outlives it.
QtFormatReader::QtFormatReader(const QByteArray& bytes, const char* format) : bytes_(bytes), buffer_(&bytes_)
{
    buffer_.open(QIODevice::ReadOnly);
    reader_.setDevice(&buffer_);
    reader_.setFormat(format);
    reader_.setAutoDetectImageFormat(false);
    reader_.setDecideFormatFromContent(false);
    // NOTE: Qt's own allocation limit would refuse with a vaguer message; ours
    // is checked first and is the one the player's parents see.
    reader_.setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
}

QImage QtFormatReader::readChecked(const char* formatName)
{
    // The size is invalid when the format cannot tell it before decoding, so the decoded image is
    // checked again below.
    const QSize announced = reader_.size();
    if (announced.isValid())
        requirePixelBudget(announced.width(), announced.height());
    QImage image = reader_.read();
    if (image.isNull()) {
        const QString why = reader_.errorString();
        throw DecodeFailure(PictureText::tr("damaged %1 data: %2").arg(QLatin1String(formatName), why));
    }
    requirePixelBudget(image.width(), image.height());
    return image;
}

QImage toDrawableFormat(const QImage& image)
{
    // Opaque images skip the alpha channel, and so the blending it costs.
    const QImage::Format wanted = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return image.format() == wanted ? image : image.convertToFormat(wanted);
}

} // namespace platform::pictures
