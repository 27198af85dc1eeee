/*
 * Turns a picture path into decoded pixels in two steps. locatePictureFile() checks the name,
 * picks the decoder by extension and stamps the file on disk; decodePictureFile() takes that
 * result and either finds a scaled copy or reads, decodes and shrinks the file. The resolved path
 * and stamp from the first step identify the scaled copies in the second. Failures found here are
 * thrown as PictureLoadError with the path as the caller wrote it, except that NULs are made
 * visible.
 */
#include "platform/picture.h"

#include "platform/load_error.h"
#include "platform/path_lookup.h"
#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/decoder_table.h"
#include "platform/pictures/file_stamp.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/picture_bytes.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/scaled_copies.h"
#include "platform/pictures/shrink_to_shown.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <new>

namespace platform {

using namespace pictures;

namespace {

QString describeStampFailure(StampResult result, const QString& resolved)
{
    // Meant for results other than Ok, which would fall into the default text.
    switch (result) {
    case StampResult::Missing:
        return PictureText::tr("file not found");
    case StampResult::NotAFile:
        return notAFileReason(resolved);
    // Worded as when opening the file is refused.
    case StampResult::NoReadPermission:
        return PictureText::tr("file cannot be read: %1").arg(qt_error_string(EACCES));
    default:
        return PictureText::tr("file cannot be read");
    }
}

// The size a JPEG's header gives, read by Qt's reader without decoding.
QSize jpegHeaderSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // The size is invalid when the reader cannot tell it from the header.
    return reader.size();
}

} // namespace

namespace pictures {

// The name is checked before the disk is asked, so an unsupported extension is reported even when
// the file does not exist.
PictureFile locatePictureFile(const QString& path)
{
    if (path.trimmed().isEmpty())
        throw PictureLoadError(path, PictureText::tr("no picture file named"));
    // Must come before the extension is judged: "Tile.bmp<NUL>.jpg" would choose the decoder by
    // "jpg" while the system opened "Tile.bmp".
    if (const std::optional<QString> cut = partBeforeNul(path))
        throw PictureLoadError(withNulShown(path),
                               PictureText::tr("the path holds a NUL byte, which would open "
                                               "\"%1\" instead")
                                   .arg(*cut));

    PictureFile file;
    file.path = path;
    // Relative paths are taken from the current directory, the game folder.
    file.resolved = absolutePicturePath(path, QDir::currentPath());
    // Only the part after the last dot counts: "Cat.old.JPG" gives "JPG".
    const QString extension = QFileInfo(file.resolved).suffix();
    if (extension.isEmpty())
        throw PictureLoadError(path, PictureText::tr("file name has no extension"));
    file.decode = decoderForExtension(extension);
    if (file.decode == nullptr)
        throw PictureLoadError(path, PictureText::tr("unsupported picture type \"%1\"").arg(extension.toLower()));

    StampResult found = stampFile(file.resolved, file.stamp);
    // A path spelt in another case than the file, as Windows allows, costs a
    // folder lookup only when the exact spelling is missing.
    if (found == StampResult::Missing) {
        if (const std::optional<CaseMatch> match = findIgnoringCase(file.resolved)) {
            file.resolved = match->path;
            // The first stamp found nothing, so the file is stamped again under its spelling on
            // disk. This can fail as well, and the check below covers both attempts.
            found = stampFile(file.resolved, file.stamp);
        } else if (namesWindowsDrive(path)) {
            throw PictureLoadError(path,
                                   PictureText::tr("the path names a drive of another computer; write it "
                                                   "relative to the game folder, e.g. Pictures\\Cat.jpg"));
        }
    }
    if (found != StampResult::Ok)
        throw PictureLoadError(path, describeStampFailure(found, file.resolved));
    return file;
}

Picture decodePictureFile(const PictureFile& file, QSize shownSize, const DecodeControl& control)
{
    // Null for other formats or when the caller gives no store, so the later steps need only test
    // this pointer.
    ScaledCopies* copies = file.decode == decodeJpeg ? control.scaledCopies : nullptr;
    if (copies) {
        // A hit returns without reading the file. The stamp is part of the lookup, along with the
        // path and shown size.
        if (std::optional<Picture> copy = copies->find(file.resolved, file.stamp, shownSize)) {
            copy->sourcePath = file.resolved;
            return *copy;
        }
    }
    const QByteArray bytes = readPictureBytes(file.resolved, file.path);
    if (bytes.isEmpty())
        throw PictureLoadError(file.path, PictureText::tr("file is empty"));
    Picture picture;
    try {
        picture = shrinkToShown(file.decode(bytes, shownSize, control), shownSize);
    } catch (const DecodeFailure& failure) {
        // A DecodeFailure gives only a reason, so the path is added here.
        throw PictureLoadError(file.path, failure.reason());
    } catch (const std::bad_alloc&) {
        throw PictureLoadError(file.path, PictureText::tr("not enough memory for the picture"));
    }
    // A decoder may return an empty picture without throwing.
    if (picture.isNull())
        throw PictureLoadError(file.path, PictureText::tr("the picture has no pixels"));
    // Set before keep(), so that the picture handed over already carries its source.
    picture.sourcePath = file.resolved;
    // The order of the tests matters: the header is parsed again only for a JPEG that was really
    // reduced and has a store to go to. A picture at full size is not kept.
    if (copies && picture.reduced &&
        ScaledCopies::worthKeeping(bytes.size(), jpegHeaderSize(bytes), picture.pixels.size()))
        copies->keep(file.resolved, file.stamp, shownSize, picture);
    return picture;
}

} // namespace pictures

Picture loadPicture(const QString& path, QSize shownSize)
{
    return decodePictureFile(locatePictureFile(path), shownSize);
}

} // namespace platform
