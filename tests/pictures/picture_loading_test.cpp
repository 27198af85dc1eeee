// Loading pictures as the rest of the program sees it: which files it takes,
// how it names failures, where relative paths lead, and what the cache keeps.
#include "platform/load_error.h"
#include "platform/picture.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/picture_service.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encode(const QImage& image, const char* format, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The reason a load gives for a path, or "" when it loads.
QString failureReason(platform::PictureService& pictures, const QString& path, QSize shown = {})
{
    try {
        pictures.load(path, shown);
        return {};
    } catch (const platform::PictureLoadError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_TRUE(error.message().contains(path));
        return error.reason();
    }
}

class PictureLoading : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString pathOf(const QString& name) const { return dir.filePath(name); }
    QString failureReason(const QString& path, QSize shown = {}) { return ::failureReason(pictures, path, shown); }

    QTemporaryDir dir;
    platform::PictureService pictures;
};

struct ExtensionCase {
    const char* fileName;
    const char* contentFormat; // nullptr: no file at all; "": an empty file
    const char* expectedReason; // "" when the file must load
};

const ExtensionCase kExtensionCases[] = {
    {"photo.jpg", "JPG", ""},
    {"PHOTO.JPG", "JPG", ""},
    {"photo.Jpeg", "JPG", ""},
    {"picture.bmp", "BMP", ""},
    {"PICTURE.BMP", "BMP", ""},
    {"icon.ico", "ICO", ""},
    {"picture.png", "PNG", "unsupported picture type \"png\""},
    {"picture.gif", "PNG", "unsupported picture type \"gif\""},
    {"no_extension", "BMP", "file name has no extension"},
    {"photo_named.bmp", "JPG", "damaged BMP data"},
    {"bitmap_named.jpg", "BMP", "damaged JPEG data"},
    {"bitmap_named.ico", "BMP", "damaged ICO data"},
    {"missing.jpg", nullptr, "file not found"},
    {"empty.bmp", "", "file is empty"},
};

} // namespace

// Each extension reaches its own decoder whatever its case; other
// extensions, mislabelled, missing and empty files fail with a clear reason.
TEST_F(PictureLoading, ExtensionPicksTheDecoderAndFailuresSayWhy)
{
    for (const ExtensionCase& row : kExtensionCases) {
        SCOPED_TRACE(row.fileName);
        const QString path = pathOf(QLatin1String(row.fileName));
        if (row.contentFormat != nullptr)
            writeFile(path, *row.contentFormat ? encode(filled({16, 8}, Qt::red), row.contentFormat) : QByteArray());
        const QString reason = failureReason(path);
        if (*row.expectedReason == 0)
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        else
            EXPECT_TRUE(reason.startsWith(QLatin1String(row.expectedReason))) << reason.toStdString();
    }
}

// An empty path is refused before the disk is touched.
TEST_F(PictureLoading, EmptyPathIsRefused)
{
    EXPECT_EQ(failureReason(QString()), QStringLiteral("no picture file named"));
}

// A directory named like a picture is not a picture.
TEST_F(PictureLoading, DirectoryIsNotAPicture)
{
    QDir(dir.path()).mkdir(QStringLiteral("folder.bmp"));
    EXPECT_EQ(failureReason(pathOf(QStringLiteral("folder.bmp"))), QStringLiteral("not a file"));
}

// A named pipe or a device is never read as a picture, however it is
// reached: a load would wait for a writer forever or read without end.
TEST_F(PictureLoading, PipesAndDevicesAreRefusedByName)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(pathOf(QStringLiteral("pipe.jpg"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pathOf(QStringLiteral("zero.bmp"))));
    ASSERT_TRUE(QFile::link(pathOf(QStringLiteral("pipe.jpg")), pathOf(QStringLiteral("to_pipe.ico"))));
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {{"pipe.jpg", "named pipe"}, {"zero.bmp", "device"}, {"to_pipe.ico", "named pipe"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QString reason = failureReason(pathOf(QLatin1String(row.name)));
        EXPECT_TRUE(reason.startsWith(QLatin1String("not a file"))) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QLatin1String(row.kind))) << reason.toStdString();
    }
}

// A picture replaced by a named pipe between being found and being read is
// refused at once, not waited on.
TEST_F(PictureLoading, PictureTurnedIntoAPipeIsNotWaitedFor)
{
    const QString path = pathOf(QStringLiteral("swapped.bmp"));
    writeFile(path, encode(filled({16, 8}, Qt::red), "BMP"));
    const platform::pictures::PictureFile found = platform::pictures::locatePictureFile(path);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto decode = std::async(std::launch::async, [&] {
        try {
            platform::pictures::decodePictureFile(found, {});
            return QString();
        } catch (const platform::PictureLoadError& error) {
            return error.reason();
        }
    });
    if (decode.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Lets the stuck read go so that the test can end.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        ADD_FAILURE() << "the read waited for a writer of the pipe";
    }
    const QString reason = decode.get();
    EXPECT_TRUE(reason.startsWith(QLatin1String("not a file"))) << reason.toStdString();
}

// Catalogues written on Windows use "\"; relative paths start from the
// current directory of the process.
TEST_F(PictureLoading, BackslashRelativePathResolvesAgainstCurrentDirectory)
{
    writeFile(pathOf(QStringLiteral("pictures/cats/cat.bmp")), encode(filled({8, 8}, Qt::blue), "BMP"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    platform::Picture picture;
    try {
        picture = pictures.load(QStringLiteral("pictures\\cats\\cat.bmp"));
    } catch (...) {
        QDir::setCurrent(previous);
        throw;
    }
    QDir::setCurrent(previous);
    EXPECT_EQ(picture.pixels.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(picture.sourcePath, QDir(dir.path()).canonicalPath() + QStringLiteral("/pictures/cats/cat.bmp"));
}

// A second load of an unchanged file is served from the cache: no decoding,
// the very same pixels, and the load still counted.
TEST_F(PictureLoading, SecondLoadIsACacheHit)
{
    const QString path = pathOf(QStringLiteral("hit.jpg"));
    writeFile(path, encode(filled({64, 48}, Qt::green), "JPG"));
    const long loadsBefore = pictures.stats().loads;
    const platform::Picture first = pictures.load(path, {32, 24});
    const platform::Picture second = pictures.load(path, {32, 24});
    EXPECT_EQ(pictures.stats().loads - loadsBefore, 2);
    EXPECT_EQ(pictures.cacheStats().misses, 1);
    EXPECT_EQ(pictures.cacheStats().hits, 1);
    EXPECT_EQ(first.pixels.cacheKey(), second.pixels.cacheKey());
    EXPECT_EQ(pictures.cacheStats().bytes, first.pixels.sizeInBytes());
}

// Editing the file (new content and size, or only a new modification time)
// makes the next load read it again.
TEST_F(PictureLoading, EditedFileIsReadAgain)
{
    const QString path = pathOf(QStringLiteral("edited.bmp"));
    writeFile(path, encode(filled({8, 8}, Qt::red), "BMP"));
    EXPECT_EQ(pictures.load(path).pixels.pixel(0, 0), qRgb(255, 0, 0));

    writeFile(path, encode(filled({10, 8}, Qt::blue), "BMP"));
    EXPECT_EQ(pictures.load(path).pixels.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(pictures.cacheStats().misses, 2);

    writeFile(path, encode(filled({10, 8}, Qt::yellow), "BMP"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(pictures.load(path).pixels.pixel(0, 0), qRgb(255, 255, 0));
    EXPECT_EQ(pictures.cacheStats().misses, 3);
    // The old versions are gone from the cache.
    EXPECT_EQ(pictures.cacheStats().entries, 1);
}

// Root may read any file; for as long as this lives, a test run as root acts
// as an unprivileged user, so that file permissions apply to it.
class UnprivilegedUser {
public:
    UnprivilegedUser()
    {
        constexpr uid_t kNobody = 65534;
        switched_ = ::geteuid() == 0 && ::seteuid(kNobody) == 0;
        usable_ = ::geteuid() != 0;
    }
    ~UnprivilegedUser()
    {
        if (switched_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    bool usable() const { return usable_; }

private:
    bool switched_ = false;
    bool usable_ = false;
};

// Taking the read permission away changes neither the file's contents nor its
// time, yet the next load fails just as it fails with nothing cached; with the
// permission back, the cached picture serves again without decoding.
TEST_F(PictureLoading, FileThatCanNoLongerBeReadFailsThoughCached)
{
    const QString path = pathOf(QStringLiteral("locked.bmp"));
    writeFile(path, encode(filled({8, 8}, Qt::red), "BMP"));
    const QByteArray file = QFile::encodeName(path);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString denied = QStringLiteral("file cannot be read: Permission denied");
    pictures.load(path);

    ASSERT_EQ(::chmod(file.constData(), 0200), 0);
    {
        UnprivilegedUser user;
        if (!user.usable())
            GTEST_SKIP() << "cannot act as an unprivileged user";
        EXPECT_EQ(failureReason(path), denied);
    }
    ASSERT_EQ(::chmod(file.constData(), 0644), 0);
    {
        UnprivilegedUser user;
        EXPECT_EQ(failureReason(path), QString());
    }
    EXPECT_EQ(pictures.cacheStats().misses, 1);
    EXPECT_EQ(pictures.cacheStats().hits, 1);

    ASSERT_EQ(::chmod(file.constData(), 0200), 0);
    pictures.clearCache();
    {
        UnprivilegedUser user;
        EXPECT_EQ(failureReason(path), denied);
    }
}

// A reduced picture serves smaller showings but not larger ones, which
// decode again at the larger size.
TEST_F(PictureLoading, ReducedPictureServesOnlySmallerShowings)
{
    const QString path = pathOf(QStringLiteral("sizes.jpg"));
    writeFile(path, encode(filled({800, 600}, Qt::gray), "JPG"));
    const platform::Picture small = pictures.load(path, {100, 75});
    EXPECT_TRUE(small.reduced);
    EXPECT_EQ(small.pixels.size(), QSize(100, 75));
    pictures.load(path, {90, 60});
    EXPECT_EQ(pictures.cacheStats().hits, 1);
    const platform::Picture large = pictures.load(path, {300, 200});
    EXPECT_EQ(large.pixels.size(), QSize(300, 225));
    EXPECT_EQ(pictures.cacheStats().misses, 2);
    const platform::Picture full = pictures.load(path);
    EXPECT_FALSE(full.reduced);
    EXPECT_EQ(full.pixels.size(), QSize(800, 600));
    // The full-size picture now serves any showing.
    pictures.load(path, {700, 500});
    EXPECT_EQ(pictures.cacheStats().hits, 2);
}

// The cache keeps within its byte limit by dropping the least recently used.
TEST_F(PictureLoading, CacheDropsLeastRecentlyUsedPastItsLimit)
{
    const QSize size(64, 64); // 16 KB of pixels each
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        writeFile(pathOf(QLatin1String(name)), encode(filled(size, Qt::red), "BMP"));
    pictures.setCacheLimit(2 * 64 * 64 * 4);
    pictures.load(pathOf(QStringLiteral("a.bmp")));
    pictures.load(pathOf(QStringLiteral("b.bmp")));
    pictures.load(pathOf(QStringLiteral("a.bmp"))); // a is now the most recent
    pictures.load(pathOf(QStringLiteral("c.bmp"))); // drops b
    EXPECT_EQ(pictures.cacheStats().entries, 2);
    EXPECT_LE(pictures.cacheStats().bytes, 2 * 64 * 64 * 4);
    const long hits = pictures.cacheStats().hits;
    pictures.load(pathOf(QStringLiteral("a.bmp")));
    EXPECT_EQ(pictures.cacheStats().hits, hits + 1);
    pictures.load(pathOf(QStringLiteral("b.bmp")));
    EXPECT_EQ(pictures.cacheStats().hits, hits + 1);
}

// A large bitmap shown small is kept small: cache memory follows the shown size.
TEST_F(PictureLoading, LargeBitmapShownSmallIsShrunk)
{
    const QString path = pathOf(QStringLiteral("large.bmp"));
    writeFile(path, encode(filled({1200, 900}, Qt::cyan), "BMP"));
    const platform::Picture picture = pictures.load(path, {100, 100});
    EXPECT_TRUE(picture.reduced);
    EXPECT_EQ(picture.pixels.size(), QSize(134, 100));
    EXPECT_EQ(picture.pixels.pixel(60, 50), qRgb(0, 255, 255));
}

// A BMP whose header claims 20000×20000 pixels is refused before any
// allocation, and the message names the limit.
TEST_F(PictureLoading, PictureOverOneHundredMegapixelsIsRefused)
{
    QByteArray bmp = encode(filled({4, 4}, Qt::red), "BMP");
    qToLittleEndian<qint32>(20000, bmp.data() + 18);
    qToLittleEndian<qint32>(20000, bmp.data() + 22);
    const QString path = pathOf(QStringLiteral("huge.bmp"));
    writeFile(path, bmp);
    const QString reason = failureReason(path);
    EXPECT_TRUE(reason.contains(QLatin1String("100 megapixels"))) << reason.toStdString();
}
