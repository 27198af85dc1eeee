#pragma once

#include "platform/picture.h"
#include "platform/pictures/decoder_table.h"
#include "platform/pictures/file_stamp.h"

#include <QSize>
#include <QString>

namespace platform::pictures {

// A picture file as a load finds it, before any decoding: the path as
// written, the file it names, the decoder its extension chooses and the
// stamp of the file's present version.
struct PictureFile {
    QString path; // as written, for messages
    QString resolved;
    DecodeFunction decode = nullptr;
    // Metafiles: their libraries run in a forked helper process.
    bool decodedInHelper = false;
    FileStamp stamp;
};

// Resolves the path, chooses the decoder and stamps the file. Throws
// PictureLoadError for an empty path, a missing or unsupported extension, a
// missing file or one that is not a regular file.
PictureFile locatePictureFile(const QString& path);

// Reads and decodes the file for `shownSize`, leaving the cache alone. Safe on
// any thread for pictures not decoded in a helper. Throws PictureLoadError.
Picture decodePictureFile(const PictureFile& file, QSize shownSize);

} // namespace platform::pictures
