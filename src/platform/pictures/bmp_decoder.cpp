#include "platform/pictures/bmp_decoder.h"

#include "platform/pictures/qt_format_reader.h"

namespace platform::pictures {

Picture decodeBmp(const QByteArray& bytes, QSize)
{
    QtFormatReader reader(bytes, "bmp");
    Picture picture;
    picture.pixels = toDrawableFormat(reader.readChecked("BMP"));
    return picture;
}

} // namespace platform::pictures
