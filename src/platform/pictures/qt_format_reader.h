#pragma once

#include <QByteArray>
#include <QImage>
#include <QBuffer>
#include <QImageReader>

namespace platform::pictures {

// A QImageReader over bytes in memory that reads only the given format:
// the extension decides the decoder, never the content.
class QtFormatReader {
public:
    QtFormatReader(const QByteArray& bytes, const char* format);
    QImageReader& reader() { return reader_; }

    // Reads the current image, refusing before allocation when its announced
    // size breaks the pixel budget. Throws DecodeFailure naming `formatName`.
    QImage readChecked(const char* formatName);

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QImageReader reader_;
};

// Converts to one of the two formats that draw fastest.
QImage toDrawableFormat(const QImage& image);

} // namespace platform::pictures
