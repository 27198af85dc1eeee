#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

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
// unreadable or damaged file.
Picture loadPicture(const QString& path, QSize shownSize = {});

// Starts decoding, on the other cores, the pictures a board is about to load
// at `shownSize`, given in the order the board loads them. The loads that
// follow still find, check and decode their own pictures (with the same
// failures and messages); they only find much of the work done. Paths that
// cannot be loaded are left to those loads.
void decodeAhead(const QStringList& paths, QSize shownSize);

// Starts decoding, on another core, the pictures the first frame shows,
// while the window toolkit is still starting and the window's size is not
// known: `likelyShownSize` is a guess. Only pictures that decode without the
// toolkit are taken (JPEG, plain bitmaps). A load that wants a picture larger
// than the guess decodes it as ever; failures are left to the loads. The first
// path is the background, which fills the window: it is also stretched to
// the guess, so that the first paint finds it ready.
void decodeBeforeWindow(const QStringList& paths, QSize likelyShownSize);

// The decoded-picture cache behind loadPicture: a picture loaded before, from
// an unchanged file and large enough for the size asked, costs no decoding.
struct PictureCacheStats {
    qint64 bytes = 0;      // pixel bytes held
    qint64 limitBytes = 0; // least recently used pictures are dropped past this
    long hits = 0;
    long misses = 0;
    int entries = 0;
    long decodes = 0; // pictures decoded, on any thread, since the program started
};

// Drops every cached picture and zeroes the hit and miss counts.
void clearPictureCache();
// Sets the byte limit (96 MB at start), dropping pictures to meet it.
void setPictureCacheLimit(qint64 bytes);
PictureCacheStats pictureCacheStats();

} // namespace platform
