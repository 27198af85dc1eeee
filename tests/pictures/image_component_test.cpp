// An image decodes no more of a photo than it shows, and decodes it again when
// it is shown much larger later; text drawn on its picture has one size in the
// picture's pixels; what it covers is not painted under it.

#include "platform/components.h"
#include "platform/pictures/picture_service.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(ImageComponent, DecodesAgainOnlyWhenShownMuchLarger)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    QImage photo(1600, 1600, QImage::Format_RGB32);
    photo.fill(QColor(30, 120, 200));
    ASSERT_TRUE(photo.save(path, "JPEG"));

    platform::PictureService pictures;
    QWidget parent;
    platform::Image image("imTest", &parent, pictures);
    image.resize(200, 200);
    image.loadFromFile(path);
    EXPECT_EQ(image.picture().pixels.size(), QSize(200, 200)); // 1/8 of the file

    // A few pixels larger, as a picked tile grows: stretched, not decoded.
    const long loads = pictures.stats().loads;
    image.resize(216, 216);
    image.grab();
    EXPECT_EQ(pictures.stats().loads, loads);
    EXPECT_EQ(image.picture().pixels.size(), QSize(200, 200));

    // Twice as large: decoded again at a scale that covers it.
    image.resize(400, 400);
    image.grab();
    EXPECT_EQ(pictures.stats().loads, loads + 1);
    EXPECT_EQ(image.picture().pixels.size(), QSize(400, 400));
}

// Where dark pixels lie in a picture: the bounds of the drawn text.
static QRect inkBounds(const QImage& pixels)
{
    QRect bounds;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qGray(pixels.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Thirty points are forty pixels of the picture, as on a 96 dpi screen, also
// on bitmaps whose files state another resolution.
TEST(ImageComponent, TextSizeDoesNotFollowTheResolutionThePictureStates)
{
    const QSize size(320, 120);
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        QFont font = painter.font();
        font.setPixelSize(40);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("Кошка"));
    }
    ASSERT_FALSE(inkBounds(expected).isEmpty());

    QTemporaryDir dir;
    platform::PictureService pictures;
    QWidget parent;
    for (const int dpi : {72, 96, 300}) {
        SCOPED_TRACE(dpi);
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        blank.setDotsPerMeterX(qRound(dpi / 0.0254));
        blank.setDotsPerMeterY(qRound(dpi / 0.0254));
        const QString path = dir.filePath(QStringLiteral("blank%1.bmp").arg(dpi));
        ASSERT_TRUE(blank.save(path, "BMP"));

        platform::Image image(QStringLiteral("imGame11"), &parent, pictures);
        image.resize(size);
        image.loadFromFile(path);
        image.drawTextOnPicture(QStringLiteral("Кошка"), 30);
        EXPECT_EQ(inkBounds(image.picture().pixels), inkBounds(expected));
    }
}

// An image whose picture covers it paints over the screen's fill instead of
// after it; through transparent pixels, and where there is no picture, the
// screen still shows.
TEST(ImageComponent, ScreenShowsOnlyWhereNoPictureCoversIt)
{
    platform::PictureService pictures;
    platform::Panel screen("paTest", nullptr);
    QPalette colours = screen.palette();
    colours.setColor(QPalette::Button, QColor(200, 30, 30));
    screen.setPalette(colours);
    screen.resize(300, 100);
    platform::Image opaque("imOpaque", &screen, pictures);
    platform::Image seeThrough("imSeeThrough", &screen, pictures);
    platform::Image empty("imEmpty", &screen, pictures);
    for (platform::Image* image : {&opaque, &seeThrough, &empty})
        image->resize(100, 100);
    seeThrough.move(100, 0);
    empty.move(200, 0);

    platform::Picture green;
    green.pixels = QImage(50, 50, QImage::Format_RGB32);
    green.pixels.fill(QColor(20, 180, 40));
    opaque.setPicture(green);
    platform::Picture holed;
    holed.pixels = QImage(50, 50, QImage::Format_ARGB32);
    holed.pixels.fill(Qt::transparent);
    QPainter(&holed.pixels).fillRect(0, 0, 50, 25, QColor(20, 40, 180));
    seeThrough.setPicture(holed);

    // What the window shows, as painted for the screen; grab() would render
    // every layer whatever covers it.
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    const QImage shown = screen.screen()->grabWindow(screen.winId()).toImage();
    EXPECT_EQ(shown.pixel(50, 50), qRgb(20, 180, 40));
    EXPECT_EQ(shown.pixel(150, 10), qRgb(20, 40, 180));
    EXPECT_EQ(shown.pixel(150, 90), qRgb(200, 30, 30)) << "the screen shows through the picture's transparent half";
    EXPECT_EQ(shown.pixel(250, 50), qRgb(200, 30, 30)) << "an image without a picture leaves the screen as it is";
}
