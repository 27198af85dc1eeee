// The gate of the tools' writes into a game folder: what leaves the folder
// is refused with a message naming the file, a link in a file's place is
// replaced rather than written through, and a write is whole or not at all.

#include "platform/folder_guard.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A game folder holding each kind of place, beside a folder of the user's.
class FolderGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(game);
        writeFile(home + "/photo.jpg", "the user's photo");
        writeFile(game + "/Pictures/cat.bmp", "cat");
        ASSERT_TRUE(QFile::link(home, game + "/Photos"));
        ASSERT_TRUE(QFile::link(home + "/photo.jpg", game + "/Game.ini.bak"));
        ASSERT_TRUE(QFile::link("Pictures", game + "/Inside"));
        ASSERT_TRUE(QFile::link(home + "/gone", game + "/Dangling"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(game + "/pipe").constData(), 0600), 0);
    }

    QTemporaryDir root;
    const QString game = root.filePath("game");
    const QString home = root.filePath("home");
    const platform::FolderGuard guard {game};
};

TEST_F(FolderGuardTest, PathsThatLeaveTheFolderAreRefused)
{
    struct Case {
        QString path;
        const char* refusal; // nullptr: may be written
    };
    const Case cases[] = {
        {"Game.ini", nullptr},
        {"Pictures/new/cat.jpg", nullptr}, // folders made on the way
        {"Game.ini.bak", nullptr}, // a link itself is replaced
        {"Inside/cat.bmp", nullptr}, // a link that stays inside
        {"../outside.txt", "outside the game folder"},
        {"Pictures/../../outside.txt", "outside the game folder"},
        {"Photos/photo.jpg", "leads out of the game folder"},
        {"Photos/new/photo.jpg", "leads out of the game folder"},
        {"Dangling/photo.jpg", "leads out of the game folder"},
        {"pipe", "not an ordinary file"},
        {"Pictures", "it is a folder"},
        {"/etc/passwd", "outside the game folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString refusal = guard.refusal(c.path);
        if (c.refusal) {
            EXPECT_TRUE(refusal.contains(QLatin1String(c.refusal))) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QFileInfo(c.path).fileName())) << refusal.toStdString();
            EXPECT_FALSE(guard.writeFile(c.path, "x").isEmpty());
            EXPECT_FALSE(guard.removeFile(c.path).isEmpty());
        } else {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        }
    }
    EXPECT_EQ(readFile(home + "/photo.jpg"), "the user's photo");
    EXPECT_FALSE(QFileInfo::exists(root.filePath("outside.txt")));
    EXPECT_FALSE(guard.makeFolder("Photos/new").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home + "/new"));
}

// Writing over a link replaces the link and leaves what it named; removing
// a link removes the link alone. The new file keeps the old one's permissions.
TEST_F(FolderGuardTest, LinksAreReplacedNeverWrittenThrough)
{
    ASSERT_TRUE(guard.writeFile("Game.ini.bak", "backup").isEmpty());
    EXPECT_FALSE(QFileInfo(game + "/Game.ini.bak").isSymLink());
    EXPECT_EQ(readFile(game + "/Game.ini.bak"), "backup");
    EXPECT_EQ(readFile(home + "/photo.jpg"), "the user's photo");

    ASSERT_TRUE(QFile::link(home + "/photo.jpg", game + "/Pictures/link.jpg"));
    ASSERT_TRUE(guard.removeFile("Pictures/link.jpg").isEmpty());
    EXPECT_FALSE(QFileInfo(game + "/Pictures/link.jpg").isSymLink());
    EXPECT_EQ(readFile(home + "/photo.jpg"), "the user's photo");

    ASSERT_TRUE(QFile::setPermissions(game + "/Pictures/cat.bmp",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(guard.writeFile("Pictures/cat.bmp", "new cat").isEmpty());
    EXPECT_EQ(readFile(game + "/Pictures/cat.bmp"), "new cat");
    EXPECT_TRUE(QFileInfo(game + "/Pictures/cat.bmp").permissions() & QFile::ReadOther);
    // No temporary is left beside the files written.
    EXPECT_EQ(QDir(game + "/Pictures").entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Only ordinary files are read, and only up to the size asked; a pipe or a
// device is told at once, never waited for.
TEST_F(FolderGuardTest, OnlyOrdinaryFilesOfBoundedSizeAreRead)
{
    ASSERT_TRUE(QFile::link("/dev/zero", game + "/zero"));
    struct Case {
        QString path;
        platform::FileRead::Problem problem;
        const char* reason;
    };
    const Case cases[] = {
        {game + "/Pictures/cat.bmp", platform::FileRead::Problem::None, ""},
        {game + "/pipe", platform::FileRead::Problem::NotRegular, "not an ordinary file"},
        {game + "/zero", platform::FileRead::Problem::NotRegular, "not an ordinary file"},
        {game + "/Pictures", platform::FileRead::Problem::NotRegular, "folder"},
        {game + "/missing", platform::FileRead::Problem::Missing, "no such file"},
        {game + "/Dangling", platform::FileRead::Problem::Missing, "no such file"},
        {home + "/photo.jpg", platform::FileRead::Problem::TooLarge, "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const platform::FileRead read = platform::readRegularFile(c.path, 10);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_TRUE(read.reason.contains(QLatin1String(c.reason))) << read.reason.toStdString();
        EXPECT_EQ(platform::checkRegularFile(c.path, 10).problem, c.problem);
    }
    EXPECT_EQ(platform::readRegularFile(game + "/Pictures/cat.bmp", 10).bytes, "cat");
}

} // namespace
