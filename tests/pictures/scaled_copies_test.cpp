// Small copies of large photos kept in the user's cache between starts: the
// next start decodes the copy, but only while the photo is the same file,
// size and modification time; a damaged, linked or odd copy is never shown,
// nothing is written beside the photos, and the folder stays within its
// bound.
#include "platform/pictures/picture_service.h"
#include "platform/pictures/scaled_copies.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <fcntl.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::Picture;
using platform::PictureService;
using platform::PictureServiceOptions;
using platform::pictures::FileStamp;
using platform::pictures::ScaledCopies;

// The tile a 1920x1080 window shows; its copies are kept at the 512 step.
const QSize kTile(400, 300);

// Red alone tells a planted copy from the photo, which has next to none.
double meanRed(const QImage& image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            sum += qRed(image.pixel(x, y));
            ++count;
        }
    }
    return sum / count;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class ScaledCopiesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A camera-like photo: noise keeps it large (a few MB) and costly.
        QImage noise(2400, 1800, QImage::Format_RGB32);
        QRandomGenerator random(33);
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x) {
                const quint32 value = random.generate();
                line[x] = qRgb(0, value & 0xFF, (value >> 8) & 0xFF);
            }
        }
        photoBytes = new QByteArray;
        QBuffer buffer(photoBytes);
        buffer.open(QIODevice::WriteOnly);
        noise.save(&buffer, "JPEG", 92);
    }
    static void TearDownTestSuite()
    {
        delete photoBytes;
        photoBytes = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(gameFolder.isValid() && cacheHome.isValid());
        ASSERT_GT(photoBytes->size(), 1024 * 1024);
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
        copiesFolder = ScaledCopies::defaultFolder();
        photo = gameFolder.filePath(QStringLiteral("Кошка.jpg"));
        writeBytes(photo, *photoBytes);
    }
    void TearDown() override { qunsetenv("XDG_CACHE_HOME"); }

    // Loads the photo as a start of the game would, its copy written.
    Picture loadInNewStart(QSize shownSize = kTile)
    {
        PictureServiceOptions options;
        options.scaledCopiesFolder = copiesFolder;
        PictureService pictures(std::move(options));
        Picture picture = pictures.load(photo, shownSize);
        pictures.waitUntilIdle();
        return picture;
    }

    QString copyOfPhoto(QSize shownSize = kTile) const
    {
        FileStamp stamp;
        EXPECT_EQ(platform::pictures::stampFile(photo, stamp), platform::pictures::StampResult::Ok);
        return ScaledCopies(copiesFolder, {}).copyPath(photo, stamp, shownSize);
    }

    // A copy that is plainly not the photo: all red.
    static QByteArray redCopy(QSize size = {683, 512})
    {
        QImage red(size, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "JPEG", 90);
        return bytes;
    }

    static QByteArray* photoBytes;
    QTemporaryDir gameFolder;
    QTemporaryDir cacheHome;
    QString copiesFolder;
    QString photo;
};

QByteArray* ScaledCopiesTest::photoBytes = nullptr;

// The first start writes a copy in an owner-only folder of the cache and
// nothing beside the photo; the next start shows the copy.
TEST_F(ScaledCopiesTest, NextStartShowsTheCopyWrittenInTheCacheOnly)
{
    const QStringList gameFiles = namesIn(gameFolder.path());
    const Picture first = loadInNewStart();
    EXPECT_LT(meanRed(first.pixels), 40);
    EXPECT_EQ(namesIn(gameFolder.path()), gameFiles);
    EXPECT_EQ(fileBytes(photo), *photoBytes);

    const QString copy = copyOfPhoto();
    ASSERT_TRUE(QFileInfo(copy).isFile());
    EXPECT_EQ(namesIn(copiesFolder), QStringList {QFileInfo(copy).fileName()});
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(copiesFolder).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    const QImage kept(copy);
    EXPECT_GE(kept.width(), kTile.width());
    EXPECT_GE(kept.height(), kTile.height());
    EXPECT_LE(kept.width(), kTile.width() * 11 / 10) << "a copy is no larger than the tile needs";

    writeBytes(copy, redCopy());
    const Picture second = loadInNewStart();
    EXPECT_GT(meanRed(second.pixels), 200) << "the copy was not used";
    EXPECT_TRUE(second.reduced);
    EXPECT_EQ(second.sourcePath, photo);
    EXPECT_GE(second.pixels.width(), kTile.width());
    EXPECT_GE(second.pixels.height(), kTile.height());
    EXPECT_EQ(namesIn(gameFolder.path()), gameFiles);

    // The same photo reached through a link to its folder is the same file.
    const QString linkedFolder = cacheHome.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(gameFolder.path(), linkedFolder));
    photo = linkedFolder + QStringLiteral("/Кошка.jpg");
    EXPECT_GT(meanRed(loadInNewStart().pixels), 200);
}

// A photo edited since (a new modification time, or new contents of another
// size) is decoded again, and its new copy kept under its new name.
TEST_F(ScaledCopiesTest, ChangedPhotoIsNotShownFromItsOldCopy)
{
    const struct {
        const char* change;
        std::function<void(const QString& photo)> apply;
    } cases[] = {
        {"modification time",
         [](const QString& path) {
             struct timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 123}};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
         }},
        {"size",
         [](const QString& path) {
             QByteArray longer = *photoBytes;
             longer.append(QByteArray(100, '\0'));
             writeBytes(path, longer);
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.change);
        writeBytes(photo, *photoBytes);
        loadInNewStart();
        const QString oldCopy = copyOfPhoto();
        writeBytes(oldCopy, redCopy());
        row.apply(photo);
        const QString newCopy = copyOfPhoto();
        ASSERT_NE(newCopy, oldCopy);

        EXPECT_LT(meanRed(loadInNewStart().pixels), 40);
        EXPECT_TRUE(QFileInfo(newCopy).isFile());
        EXPECT_LT(meanRed(QImage(newCopy)), 40);
    }
}

// A copy that does not decode, or was cut short, is deleted and the photo
// decoded; the copy written in its place is whole.
TEST_F(ScaledCopiesTest, DamagedCopyIsDeletedAndThePhotoDecoded)
{
    const QByteArray red = redCopy();
    const struct {
        const char* damage;
        QByteArray bytes;
    } cases[] = {
        {"not a JPEG", QByteArray("this is no picture at all")},
        {"cut short", red.left(red.size() / 2)},
        {"empty", QByteArray()},
    };
    loadInNewStart();
    const QString copy = copyOfPhoto();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.damage);
        writeBytes(copy, row.bytes);
        const Picture picture = loadInNewStart();
        EXPECT_LT(meanRed(picture.pixels), 40);
        const QByteArray rewritten = fileBytes(copy);
        EXPECT_NE(rewritten, row.bytes);
        EXPECT_FALSE(QImage::fromData(rewritten, "JPEG").isNull());
    }
}

// What stands at a copy's name and is not a plain file of ours is never read
// or waited on: a link is not followed (and is replaced, leaving what it
// names alone), a pipe does not hold the load.
TEST_F(ScaledCopiesTest, LinkOrPipeAtACopysNameIsNotRead)
{
    loadInNewStart();
    const QString copy = copyOfPhoto();
    const QString elsewhere = cacheHome.filePath(QStringLiteral("elsewhere.jpg"));
    writeBytes(elsewhere, redCopy());
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"link", [&](const QString& path) { return QFile::link(elsewhere, path); }},
        {"pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        QFile::remove(copy);
        ASSERT_TRUE(row.make(copy));
        EXPECT_LT(meanRed(loadInNewStart().pixels), 40);
        EXPECT_GT(meanRed(QImage(elsewhere)), 200);
    }
}

// Past its bound the folder drops the copies shown longest ago; showing one
// keeps it.
TEST_F(ScaledCopiesTest, SizeBoundDropsTheCopiesUsedLongestAgo)
{
    const auto inline_ = [](std::function<void()> write) { write(); };
    QImage pixels(683, 512, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            pixels.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    Picture picture;
    picture.pixels = pixels;
    const auto stampOf = [](int n) {
        FileStamp stamp;
        stamp.sizeBytes = 4 * 1024 * 1024 + n;
        stamp.modifiedNanoseconds = n;
        return stamp;
    };
    const auto name = [](int n) { return QStringLiteral("/photos/%1.jpg").arg(n); };
    // Ages a copy: written `hoursAgo` hours ago and not shown since.
    const auto age = [](const QString& path, int hoursAgo) {
        struct timespec times[2];
        times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - hoursAgo * 3600;
        times[0].tv_nsec = times[1].tv_nsec = 0;
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };

    ScaledCopies probe(copiesFolder, inline_);
    probe.keep(name(0), stampOf(0), kTile, picture);
    const qint64 oneCopy = QFileInfo(probe.copyPath(name(0), stampOf(0), kTile)).size();
    ASSERT_GT(oneCopy, 0);

    ScaledCopies copies(copiesFolder, inline_, oneCopy * 4 + oneCopy / 2);
    for (int n = 1; n <= 2; ++n)
        copies.keep(name(n), stampOf(n), kTile, picture);
    for (int n = 0; n <= 2; ++n)
        age(copies.copyPath(name(n), stampOf(n), kTile), 30 - n);
    // The oldest shown now: the one after it is then the oldest.
    EXPECT_TRUE(copies.find(name(0), stampOf(0), kTile));
    for (int n = 3; n <= 4; ++n)
        copies.keep(name(n), stampOf(n), kTile, picture);

    const auto kept = [&](int n) { return QFileInfo::exists(copies.copyPath(name(n), stampOf(n), kTile)); };
    EXPECT_TRUE(kept(0));
    EXPECT_FALSE(kept(1));
    EXPECT_TRUE(kept(2) && kept(3) && kept(4));
}

// A look over the folder removes the temporaries a stopped game left behind
// long ago, but not one being written now, and leaves links alone: neither
// the link nor what it names is counted or removed.
TEST_F(ScaledCopiesTest, FolderLookRemovesOnlyAbandonedTemporaries)
{
    ASSERT_TRUE(QDir().mkpath(copiesFolder));
    const QString abandoned = copiesFolder + QStringLiteral("/.new-abandoned");
    const QString beingWritten = copiesFolder + QStringLiteral("/.new-now");
    const QString link = copiesFolder + QStringLiteral("/0000-512.jpg");
    const QString elsewhere = cacheHome.filePath(QStringLiteral("elsewhere.jpg"));
    writeBytes(abandoned, "half a copy");
    writeBytes(beingWritten, "half a copy");
    writeBytes(elsewhere, redCopy());
    ASSERT_TRUE(QFile::link(elsewhere, link));
    struct timespec twoHoursAgo[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(abandoned).constData(), twoHoursAgo, 0), 0);

    // Bound below any copy: the look drops every copy it may.
    ScaledCopies copies(
        copiesFolder, [](std::function<void()> write) { write(); }, 1);
    Picture picture;
    picture.pixels = QImage(400, 300, QImage::Format_RGB32);
    picture.pixels.fill(Qt::gray);
    FileStamp stamp;
    stamp.sizeBytes = 4 * 1024 * 1024;
    copies.keep(QStringLiteral("/photos/one.jpg"), stamp, kTile, picture);

    EXPECT_FALSE(QFileInfo::exists(abandoned));
    EXPECT_TRUE(QFileInfo::exists(beingWritten));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(elsewhere), redCopy());
}

// The copy the two-games test has each game write, again and again.
const char kWriterFolder[] = "PG_SCALED_COPIES_WRITER_FOLDER";
const QString kSharedSource = QStringLiteral("/photos/one.jpg");

FileStamp sharedStamp()
{
    FileStamp stamp;
    stamp.sizeBytes = 4 * 1024 * 1024;
    return stamp;
}

Picture sharedPicture()
{
    Picture picture;
    picture.pixels = QImage(683, 512, QImage::Format_RGB32);
    picture.pixels.fill(Qt::darkGreen);
    return picture;
}

// Run by the test below as a game of its own.
TEST(ScaledCopiesTwoGames, DISABLED_WritesTheSameCopyOften)
{
    const QString folder = qEnvironmentVariable(kWriterFolder);
    ASSERT_FALSE(folder.isEmpty());
    ScaledCopies copies(folder, [](std::function<void()> write) { write(); });
    for (int i = 0; i < 40; ++i)
        copies.keep(kSharedSource, sharedStamp(), kTile, sharedPicture());
}

// Two copies of the game writing the same copy at once, while a third reads
// it, leave one whole copy and no temporaries, and the reader never meets
// half of one.
TEST(ScaledCopiesTwoGames, OneWholeCopyIsLeft)
{
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const QString folder = cache.filePath(QStringLiteral("picture-games"));
    std::vector<std::unique_ptr<QProcess>> games;
    for (int i = 0; i < 2; ++i) {
        auto game = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kWriterFolder), folder);
        game->setProcessEnvironment(environment);
        game->start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=ScaledCopiesTwoGames.DISABLED_WritesTheSameCopyOften")});
        ASSERT_TRUE(game->waitForStarted());
        games.push_back(std::move(game));
    }
    ScaledCopies reader(folder, [](std::function<void()> write) { write(); });
    const QRgb green = QImage::fromData(
                           [] {
                               QByteArray bytes;
                               QBuffer buffer(&bytes);
                               buffer.open(QIODevice::WriteOnly);
                               sharedPicture().pixels.save(&buffer, "JPEG", 90);
                               return bytes;
                           }(),
                           "JPEG")
                           .pixel(10, 10);
    const auto running = [&] {
        return std::any_of(games.begin(), games.end(),
                           [](const auto& game) { return game->state() != QProcess::NotRunning; });
    };
    // Once there, the copy is always there: replaced whole, never cut short
    // (which the reader would delete).
    bool seen = false;
    while (running()) {
        if (const std::optional<Picture> found = reader.find(kSharedSource, sharedStamp(), kTile)) {
            EXPECT_EQ(found->pixels.pixel(10, 10), green);
            seen = true;
        } else {
            EXPECT_FALSE(seen) << "the copy went missing or was met half written";
        }
        for (const auto& game : games)
            game->waitForFinished(1);
    }
    for (const auto& game : games) {
        EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game->exitCode(), 0) << game->readAll().constData();
    }

    const QString copy = reader.copyPath(kSharedSource, sharedStamp(), kTile);
    EXPECT_EQ(namesIn(folder), QStringList {QFileInfo(copy).fileName()});
    const std::optional<Picture> found = reader.find(kSharedSource, sharedStamp(), kTile);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->pixels.pixel(10, 10), green);
}

// Nothing is kept of a picture that decodes fast anyway (small files, or a
// large photo shown nearly at its size), nor when the cache folder cannot be
// made; the pictures load all the same.
TEST_F(ScaledCopiesTest, NoCopyWhereItWouldNotPayOrCannotBeMade)
{
    QImage small(800, 600, QImage::Format_RGB32);
    small.fill(Qt::blue);
    const QString smallPhoto = gameFolder.filePath(QStringLiteral("small.jpg"));
    ASSERT_TRUE(small.save(smallPhoto, "JPEG", 90));
    const struct {
        const char* why;
        QString file;
        QSize shownSize;
    } cases[] = {
        {"small file", smallPhoto, kTile},
        {"shown at more than half its size", photo, {1400, 1050}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        photo = row.file;
        EXPECT_FALSE(loadInNewStart(row.shownSize).isNull());
        EXPECT_TRUE(namesIn(copiesFolder).isEmpty());
    }

    photo = gameFolder.filePath(QStringLiteral("Кошка.jpg"));
    const QString notAFolder = cacheHome.filePath(QStringLiteral("file"));
    writeBytes(notAFolder, "a file where the cache would be");
    copiesFolder = notAFolder + QStringLiteral("/picture-games");
    EXPECT_LT(meanRed(loadInNewStart().pixels), 40);
    EXPECT_EQ(fileBytes(notAFolder), QByteArray("a file where the cache would be"));
}

} // namespace
