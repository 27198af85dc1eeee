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
// to "/"; a relative path resolves against the current directory (the game
// folder); a path that does not exist as spelt is looked for ignoring case,
// as Windows, where catalogues are made, finds it.
// Throws PictureLoadError for an empty path, any other extension, a missing,
// unreadable or damaged file. Decodes every time: a program that shows
// pictures loads them through its PictureService, which keeps them.
Picture loadPicture(const QString& path, QSize shownSize = {});

// What a picture cache holds and has done.
struct PictureCacheStats {
    qint64 bytes = 0; // pixel bytes held
    qint64 limitBytes = 0; // least recently used pictures are dropped past this
    long hits = 0;
    long misses = 0;
    int entries = 0;
    long decodes = 0; // pictures decoded by the service, on any thread
};

} // namespace platform
