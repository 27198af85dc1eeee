#pragma once

#include <QString>
#include <optional>

namespace platform {

// Catalogues are written on Windows, where "\" separates folders and file
// names ignore case. These helpers find the file such a path names here.

// The path as the program opens it first: "\" mapped to "/", a relative path
// taken from `baseFolder`, "." and ".." folded away.
QString absolutePicturePath(const QString& written, const QString& baseFolder);

struct CaseMatch {
    QString path; // the file as it is spelt on disk
    bool ambiguous = false; // some folder held several names that differ only in case
};

// Looks for `absolutePath` letting every component differ in case (Cyrillic
// letters included), for a path that does not exist as spelt. A component
// spelt exactly always wins; of several that differ only in case, the first
// in sorted order is taken. Directory listings are kept per folder and read
// again whenever the folder changes, so files added or renamed later are found.
std::optional<CaseMatch> findIgnoringCase(const QString& absolutePath);

// The file `fileName` in `folder` (made absolute), found ignoring case when it
// is not spelt exactly so; the exact spelling when neither exists.
QString fileInFolder(const QString& folder, const QString& fileName);

// The part of a path before its first NUL character, or nullopt when it holds
// none. The system takes a NUL as the end of a path, so a path holding one
// ("Tile.bmp<NUL>.jpg") would open another file than the one written.
std::optional<QString> partBeforeNul(const QString& written);

// The path with each NUL character written as "<NUL>", for messages ("\0"
// would read as a folder in a Windows path).
QString withNulShown(const QString& written);

// True for a path that starts with a drive letter ("C:\Games\..."), which
// names a place on another computer and can never be found here.
bool namesWindowsDrive(const QString& written);

} // namespace platform
