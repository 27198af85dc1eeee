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
    FileStamp stamp;
};

// Resolves the path, chooses the decoder and stamps the file. Throws
// PictureLoadError for an empty path, a missing or unsupported extension, a
// missing file or one that is not a regular file.
PictureFile locatePictureFile(const QString& path);

// Reads and decodes the file for `shownSize`, leaving any cache alone. Safe on
// any thread. Throws PictureLoadError.
Picture decodePictureFile(const PictureFile& file, QSize shownSize, const DecodeControl& control = {});

} // namespace platform::pictures
