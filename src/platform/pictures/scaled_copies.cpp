#include "platform/pictures/scaled_copies.h"

#include "platform/pictures/decode_failure.h"
#include "platform/pictures/jpeg_decoder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::pictures {

namespace {

// One copy serves every window whose pictures are no larger than its step.
constexpr std::array kSteps {256, 512, 1024, 2048};
// Below this a JPEG decodes in a few milliseconds: its copy would save
// little and take as much room.
constexpr qint64 kLargeFileBytes = 1024 * 1024;
// A copy of 2048 px at this quality is well under this; anything larger in
// the folder was not written by us.
constexpr qint64 kMaxCopyBytes = 8ll * 1024 * 1024;
constexpr int kCopyQuality = 90;
// A temporary this old was left by a program that was stopped mid-write.
constexpr std::time_t kAbandonedTemporarySeconds = 3600;
const char kTemporaryPrefix[] = ".new-";
const char kCopySuffix[] = ".jpg";

bool covers(QSize picture, QSize shownSize)
{
    return picture.width() >= shownSize.width() && picture.height() >= shownSize.height();
}

// A JPEG that stops before its end marker was cut short; libjpeg would pad
// it with grey rather than fail.
bool endsWhole(const QByteArray& bytes)
{
    return bytes.size() >= 4 && quint8(bytes[bytes.size() - 2]) == 0xFF && quint8(bytes[bytes.size() - 1]) == 0xD9;
}

// Reads the regular file `fd` names whole, or nothing.
QByteArray readAll(int fd, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return {};
        done += got;
    }
    return bytes;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

struct KeptFile {
    QByteArray name;
    qint64 bytes = 0;
    std::timespec used {};
};

bool usedEarlier(const KeptFile& a, const KeptFile& b)
{
    return a.used.tv_sec != b.used.tv_sec ? a.used.tv_sec < b.used.tv_sec : a.used.tv_nsec < b.used.tv_nsec;
}

// libjpeg's scales are eighths: a photo decoded for a tile may come out
// nearly twice the tile both ways. Its copy is made just large enough, so
// the next start reads and decodes as little as it can.
QImage shrunkTo(const QImage& pixels, QSize shownSize)
{
    const double factor =
        std::max(double(shownSize.width()) / pixels.width(), double(shownSize.height()) / pixels.height());
    if (factor > 0.9)
        return pixels;
    const QSize target(std::max(shownSize.width(), int(std::ceil(pixels.width() * factor))),
                       std::max(shownSize.height(), int(std::ceil(pixels.height() * factor))));
    return pixels.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ScaledCopies::ScaledCopies(QString folder, Later later, qint64 limitBytes)
    : folder_(std::move(folder)), later_(std::move(later)), limitBytes_(limitBytes)
{
}

QString ScaledCopies::defaultFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/picture-games");
}

QSize ScaledCopies::stepFor(QSize shownSize)
{
    if (shownSize.isEmpty())
        return {};
    const int side = std::max(shownSize.width(), shownSize.height());
    for (const int step : kSteps) {
        if (side <= step)
            return {step, step};
    }
    return {};
}

bool ScaledCopies::worthKeeping(qint64 fileBytes, QSize fullSize, QSize decodedSize)
{
    if (fileBytes < kLargeFileBytes || fullSize.isEmpty() || decodedSize.isEmpty())
        return false;
    // Sides compared largest to largest, whichever way the photo was turned.
    const int full = std::max(fullSize.width(), fullSize.height());
    const int decoded = std::max(decodedSize.width(), decodedSize.height());
    return decoded * 2 <= full;
}

QString ScaledCopies::copyPath(const QString& resolved, const FileStamp& stamp, QSize shownSize) const
{
    const QSize step = stepFor(shownSize);
    if (folder_.isEmpty() || step.isEmpty() || stamp.sizeBytes < kLargeFileBytes)
        return {};
    // The real path, so that the same photo reached through a link or
    // another spelling has one copy.
    QString real = QFileInfo(resolved).canonicalFilePath();
    if (real.isEmpty())
        real = resolved;
    QCryptographicHash key(QCryptographicHash::Sha256);
    key.addData(real.toUtf8());
    key.addData(QByteArray(1, '\0'));
    key.addData(QByteArray::number(stamp.sizeBytes));
    key.addData(QByteArray(1, '\0'));
    key.addData(QByteArray::number(stamp.modifiedNanoseconds));
    return folder_ + QLatin1Char('/') + QString::fromLatin1(key.result().toHex()) + QLatin1Char('-') +
        QString::number(step.width()) + QLatin1String(kCopySuffix);
}

std::optional<Picture> ScaledCopies::find(const QString& resolved, const FileStamp& stamp, QSize shownSize)
{
    const QString path = copyPath(resolved, stamp, shownSize);
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    // Only a file of our own: a link is not followed, and a pipe or device
    // put in its place is not waited on.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    const bool plainFile = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxCopyBytes;
    const QByteArray bytes = plainFile ? readAll(fd, info.st_size) : QByteArray();
    // Marks it used, so that the size bound drops the copies nobody shows.
    if (!bytes.isEmpty())
        ::futimens(fd, nullptr);
    ::close(fd);
    if (!plainFile)
        return std::nullopt;

    std::optional<Picture> copy;
    if (endsWhole(bytes)) {
        try {
            copy = decodeJpeg(bytes, shownSize);
        } catch (const DecodeFailure&) {
        } catch (const std::bad_alloc&) {
            return std::nullopt;
        }
    }
    if (!copy || copy->isNull()) {
        // Damaged: the photo itself is decoded, and a new copy written.
        ::unlink(name.constData());
        return std::nullopt;
    }
    // Kept for a smaller window of the same step: the photo is decoded again
    // at this size, and its copy replaced by the larger one.
    if (!covers(copy->pixels.size(), shownSize))
        return std::nullopt;
    copy->reduced = true;
    return copy;
}

void ScaledCopies::keep(const QString& resolved, const FileStamp& stamp, QSize shownSize, const Picture& picture)
{
    const QString path = copyPath(resolved, stamp, shownSize);
    if (path.isEmpty() || picture.isNull())
        return;
    later_([this, path, shownSize, pixels = picture.pixels] { write(path, shrunkTo(pixels, shownSize)); });
}

bool ScaledCopies::folderReady()
{
    std::lock_guard lock(mutex_);
    if (folderState_ == FolderState::Unknown) {
        folderState_ = FolderState::Unusable;
        const QByteArray name = QFile::encodeName(folder_);
        // Only the user reads which photos they have and how they look.
        if (QDir().mkpath(QFileInfo(folder_).absolutePath()) &&
            (::mkdir(name.constData(), 0700) == 0 || errno == EEXIST)) {
            struct stat info {};
            if (::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
                ::access(name.constData(), W_OK | X_OK) == 0)
                folderState_ = FolderState::Ready;
        }
    }
    return folderState_ == FolderState::Ready;
}

void ScaledCopies::write(const QString& path, const QImage& pixels)
{
    if (!folderReady())
        return;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(kCopyQuality);
        if (!writer.write(pixels))
            return;
    }
    QByteArray temporary = QFile::encodeName(folder_ + QLatin1Char('/') + QLatin1String(kTemporaryPrefix)) + "XXXXXX";
    // A name of its own, so that two copies of the game writing the same
    // copy each write their whole file and the last rename wins.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    const bool written = writeAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    // A full disk leaves no half copy behind.
    if (!written || !closed || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temporary.constData());
        return;
    }
    std::lock_guard lock(mutex_);
    if (bytesKept_)
        *bytesKept_ += bytes.size();
    if (!bytesKept_ || *bytesKept_ > limitBytes_)
        dropOldest();
}

void ScaledCopies::dropOldest()
{
    const QByteArray folder = QFile::encodeName(folder_);
    DIR* listing = ::opendir(folder.constData());
    if (listing == nullptr)
        return;
    const int folderFd = ::dirfd(listing);
    const std::time_t now = std::time(nullptr);
    std::vector<KeptFile> kept;
    qint64 total = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        const bool temporary = name.startsWith(kTemporaryPrefix);
        if (!temporary && !name.endsWith(kCopySuffix))
            continue;
        struct stat info {};
        // Links and anything but plain files are neither counted nor removed.
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (temporary) {
            if (now - info.st_mtim.tv_sec > kAbandonedTemporarySeconds)
                ::unlinkat(folderFd, entry->d_name, 0);
            continue;
        }
        kept.push_back(KeptFile {name, qint64(info.st_size), info.st_mtim});
        total += info.st_size;
    }
    if (total > limitBytes_) {
        // Down to nine tenths, so the next copies do not each set off a drop.
        const qint64 target = limitBytes_ / 10 * 9;
        std::sort(kept.begin(), kept.end(), usedEarlier);
        for (const KeptFile& file : kept) {
            if (total <= target)
                break;
            if (::unlinkat(folderFd, file.name.constData(), 0) == 0)
                total -= file.bytes;
        }
    }
    ::closedir(listing);
    bytesKept_ = total;
}

} // namespace platform::pictures
