#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// Decoded pixels of one picture file.
struct Picture {
    QImage pixels;
    // The path as resolved for loading ("\" mapped to "/"); empty for pictures
    // that did not come from a file, such as a blank one drawn on.
    QString sourcePath;
    // True when the decoder gave fewer pixels than the file holds (JPEG DCT
    // scaling, a metafile drawn at a size), so showing it larger than
    // `pixels` should decode the file again at the larger size.
    bool reduced = false;

    bool isNull() const { return pixels.isNull(); }
};

// Loads the picture file at `path`, choosing the decoder by the extension
// (case-insensitive): bmp, ico, wmf, emf, jpg, jpeg. `shownSize` is the size
// the picture will be drawn at; decoders that can scale decode no more than
// needed for it (an empty size means full resolution). "\" in the path maps
// to "/"; a relative path resolves against the current directory.
// Throws PictureLoadError for an empty path, any other extension, a missing,
// unreadable or damaged file.
Picture loadPicture(const QString& path, QSize shownSize = {});

} // namespace platform
