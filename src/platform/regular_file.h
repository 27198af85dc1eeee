#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace platform {

// A game folder may come from a stranger: its Game.ini, sounds or photos can
// be links to devices (/dev/zero never ends), named pipes (a read waits for
// a writer forever) or files far larger than any real one. Such files are
// refused before a byte is read.

// Larger than any real Game.ini (the largest catalogues are some 20 MB), far
// below what would strain the memory of the machine.
constexpr qint64 kLargestGameIniBytes = 64LL * 1024 * 1024;
// Larger than any photo a camera or a telephone makes.
constexpr qint64 kLargestPhotoBytes = 256LL * 1024 * 1024;

struct FileRead {
    enum class Problem { None, Missing, NotRegular, TooLarge, Unreadable };
    Problem problem = Problem::None;
    QByteArray bytes;
    QString reason; // in plain words, without the file's name; empty when read
    // What the opened file said of itself, for callers that word their own
    // reasons: its type and mode (0 when it could not be opened), its size or
    // the size it reached, and the system's error number (0 when none).
    unsigned mode = 0;
    qint64 size = 0;
    int error = 0;
    bool ok() const { return problem == Problem::None; }
};

// Reads the regular file at `path` (a link is followed to a regular file) of
// at most `largest` bytes. The file is opened without waiting (a named pipe
// answers at once), and what it is and its size are asked of the opened file
// itself, so a file swapped meanwhile is judged as what is read.
FileRead readRegularFile(const QString& path, qint64 largest);

// The same checks without reading: Problem::None when `path` is a regular
// file of at most `largest` bytes that can be opened for reading.
FileRead checkRegularFile(const QString& path, qint64 largest);

// The texts of the reasons above.
class FileText {
    Q_DECLARE_TR_FUNCTIONS(FileText)
};

} // namespace platform
