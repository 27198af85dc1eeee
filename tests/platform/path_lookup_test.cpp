// Picture paths written on Windows, where names ignore case, found on a
// system where they do not: the fallback that looks for each folder and file
// ignoring case, through the game's own loader.
#include "platform/load_error.h"
#include "platform/path_lookup.h"
#include "platform/picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writePicture(const QString& path, QColor colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP"));
}

class PathLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        // The game folder, with a folder beside it for paths that climb out.
        game = dir.filePath(QStringLiteral("game"));
        writePicture(game + QStringLiteral("/pictures/animals/cat.bmp"), Qt::red);
        writePicture(game + QStringLiteral("/pictures/Животные/кошка.bmp"), Qt::green);
        writePicture(game + QStringLiteral("/twins/Dog.bmp"), Qt::blue);
        writePicture(game + QStringLiteral("/twins/dog.bmp"), Qt::yellow);
        writePicture(game + QStringLiteral("/twins/DOG.BMP"), Qt::cyan);
        writePicture(dir.filePath(QStringLiteral("shared/Sun.bmp")), Qt::magenta);
        QDir::setCurrent(game);
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString game;
    QString previous;
};

TEST_F(PathLookup, WindowsSpellingsFindTheFileThatNamesItIgnoringCase)
{
    // Each written path and the colour of the file the game shows for it; an invalid colour means it cannot be loaded.
    struct Case {
        const char* written;
        QColor shown;
    };
    const Case cases[] = {
        {"pictures\\animals\\cat.bmp", Qt::red}, // exact
        {"Pictures\\Animals\\Cat.BMP", Qt::red}, // other case, every component
        {"PICTURES/ЖИВОТНЫЕ/Кошка.BMP", Qt::green}, // Cyrillic in another case
        {"twins\\dog.bmp", Qt::yellow}, // exact spelling wins over its case twins
        {"twins\\dOg.bmp", Qt::cyan}, // several matches: the first in sorted order (DOG.BMP)
        {"..\\Shared\\SUN.bmp", Qt::magenta}, // ".." climbs out of the game folder first
        {"pictures\\animals\\mouse.bmp", QColor()}, // missing whatever the case
        {"C:\\Games\\pictures\\animals\\cat.bmp", QColor()}, // a drive of another computer
    };
    for (const Case& c : cases) {
        const QString written = QString::fromUtf8(c.written);
        try {
            const platform::Picture picture = platform::loadPicture(written);
            EXPECT_TRUE(c.shown.isValid()) << c.written << " loaded";
            EXPECT_EQ(picture.pixels.pixelColor(0, 0), c.shown) << c.written;
        } catch (const platform::PictureLoadError& error) {
            EXPECT_FALSE(c.shown.isValid()) << c.written << ": " << error.message().toStdString();
        }
    }
}

TEST_F(PathLookup, DriveAndAmbiguityAreToldApart)
{
    // The loader says why a drive path cannot work; the lookup says when several names differ only in case.
    try {
        platform::loadPicture(QStringLiteral("C:\\Games\\cat.bmp"));
        FAIL() << "a drive path loaded";
    } catch (const platform::PictureLoadError& error) {
        EXPECT_TRUE(error.reason().contains(QStringLiteral("drive"))) << error.reason().toStdString();
    }
    const auto twins = platform::findIgnoringCase(game + QStringLiteral("/TWINS/dOG.bmp"));
    ASSERT_TRUE(twins);
    EXPECT_EQ(twins->path, game + QStringLiteral("/twins/DOG.BMP"));
    EXPECT_TRUE(twins->ambiguous);
    const auto single = platform::findIgnoringCase(game + QStringLiteral("/Pictures/Animals/CAT.bmp"));
    ASSERT_TRUE(single);
    EXPECT_FALSE(single->ambiguous);
    EXPECT_EQ(platform::fileInFolder(game, QStringLiteral("PICTURES")), game + QStringLiteral("/pictures"));
}

TEST_F(PathLookup, FilesAddedOrRenamedLaterAreFound)
{
    // The folder listings kept for the fallback follow changes made while the program runs.
    const QString written = QStringLiteral("Pictures\\Animals\\Horse.bmp");
    EXPECT_THROW(platform::loadPicture(written), platform::PictureLoadError);
    writePicture(game + QStringLiteral("/pictures/animals/horse.bmp"), Qt::darkRed);
    EXPECT_EQ(platform::loadPicture(written).pixels.pixelColor(0, 0), QColor(Qt::darkRed));

    ASSERT_TRUE(QFile::rename(game + QStringLiteral("/pictures/animals/horse.bmp"),
                              game + QStringLiteral("/pictures/animals/HORSE-old.bmp")));
    writePicture(game + QStringLiteral("/pictures/animals/hOrSe.bmp"), Qt::darkGreen);
    EXPECT_EQ(platform::loadPicture(written).pixels.pixelColor(0, 0), QColor(Qt::darkGreen));
}

} // namespace
