// Pictures whose headers claim more than their files hold: each is drawn from
// the data present or refused with a reason, and never decoded at the size
// it claims.

#include "platform/load_error.h"
#include "platform/picture.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/decoder_table.h"
#include "platform/pictures/picture_limits.h"
#include "pictures/support/hostile_pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::pictures::DecodeFailure;

// Drawn pictures stay within what their place can use; refused ones say why.
TEST(HostilePictures, DrawnFromTheDataPresentOrRefused)
{
    for (const test_support::HostilePicture& picture : test_support::hostilePictures()) {
        SCOPED_TRACE(picture.name);
        const auto decode = platform::pictures::decoderForExtension(QString::fromLatin1(picture.extension));
        ASSERT_NE(decode, nullptr);
        try {
            const QImage pixels = decode(picture.bytes, picture.shownSize, {}).pixels;
            EXPECT_TRUE(picture.drawable) << "drawn at " << pixels.width() << "x" << pixels.height();
            EXPECT_LE(qint64(pixels.width()) * pixels.height(), platform::pictures::kScreenfulPixels);
        } catch (const DecodeFailure& failure) {
            EXPECT_FALSE(picture.drawable) << failure.reason().toStdString();
            EXPECT_FALSE(failure.reason().isEmpty());
        }
    }
}

// The budgets leave room for the largest photos a phone takes, progressive
// ones too, whose coefficients take 144 MB.
TEST(HostilePictures, PhonePhotoOfFortyEightMegapixelsLoads)
{
    const QImage pixels =
        platform::pictures::decoderForExtension(QStringLiteral("jpg"))(test_support::phonePhotoJpeg(), {200, 150}, {})
            .pixels;
    EXPECT_EQ(pixels.size(), QSize(1000, 750));
}

// A photo cut short keeps the rows its data covers; below them it is grey,
// as libjpeg pads a short file.
TEST(HostilePictures, CutPhotoKeepsItsTopAndTurnsGreyBelow)
{
    const QByteArray photo = test_support::soundPhotoJpeg();
    const QImage whole = platform::pictures::decoderForExtension(QStringLiteral("jpg"))(photo, {200, 150}, {}).pixels;
    const QImage cut =
        platform::pictures::decoderForExtension(QStringLiteral("jpg"))(photo.left(photo.size() / 2), {200, 150}, {})
            .pixels;
    ASSERT_EQ(cut.size(), whole.size());
    EXPECT_EQ(cut.pixel(10, 2), whole.pixel(10, 2));
    EXPECT_EQ(cut.pixel(10, cut.height() - 1), qRgb(128, 128, 128));
}

// The system ends a path at a NUL byte; the game refuses such a path and
// names it whole, never the file before the NUL.
TEST(HostilePictures, PathWithNulIsRefusedByName)
{
    QTemporaryDir folder;
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::red);
    ASSERT_TRUE(tile.save(folder.filePath(QStringLiteral("Tile.bmp")), "BMP"));
    const QString path = folder.filePath(QStringLiteral("Tile.bmp")) + QChar(u'\0') + QStringLiteral(".jpg");
    try {
        platform::loadPicture(path, {8, 8});
        ADD_FAILURE() << "a path with a NUL byte was loaded";
    } catch (const platform::PictureLoadError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String("Tile.bmp<NUL>.jpg"))) << error.message().toStdString();
        EXPECT_TRUE(error.reason().contains(QLatin1String("NUL"))) << error.reason().toStdString();
    }
}

} // namespace
