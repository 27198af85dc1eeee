#pragma once

#include <QByteArray>
#include <QString>

namespace platform::pictures {

// Reads the whole picture file at `resolved`, which must still be a regular
// file of at most kMaxPictureFileBytes when it is opened: a named pipe, a
// device or a socket put in its place is refused before anything is read,
// so a load never waits for a writer or reads without end. Throws
// PictureLoadError naming `path`, as written, and the reason.
QByteArray readPictureBytes(const QString& resolved, const QString& path);

// Why what `resolved` names is not a picture file, in the words of a
// message: "not a file" and what it is instead (a named pipe, a device...).
QString notAFileReason(const QString& resolved);

} // namespace platform::pictures
