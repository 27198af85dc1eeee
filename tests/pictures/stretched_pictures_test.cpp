// Images showing one picture at one size share one stretched copy, made ahead
// on a worker or at the paint; a picture drawn on is never shown
// from a copy of its pixels before the drawing.
#include "platform/components.h"
#include "platform/pictures/executor.h"
#include "platform/pictures/picture_service.h"
#include "platform/stretched_pictures.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Colour varies with position, so a shifted or wrongly scaled copy would differ from the expected
// one. Red runs with x: at width 120, x = 60 gives 60 * 255 / 120 = 127, and the last column gives
// 252.
platform::Picture gradient(QSize size)
{
    platform::Picture picture;
    picture.pixels = QImage(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.pixels.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 90));
    }
    return picture;
}

} // namespace

TEST(StretchedPictures, OneCopyPerPictureAndSizeMadeAheadOrAtThePaint)
{
    platform::pictures::Executor executor(1);
    platform::StretchedPictures pictures(executor);
    const QImage pixels = gradient({120, 80}).pixels;
    // Neither side divides the source evenly (120 / 97 is about 1.24, 80 / 61 about 1.31), so the
    // stretch has to resample both ways.
    const QSize shown(97, 61);

    const auto ahead = pictures.stretchAhead(pixels, shown);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(pictures.stretchAhead(pixels, shown), ahead) << "one stretch ahead for the same pixels and size";
    // Nothing waits for the worker here, so the result must equal a direct stretch whether or not
    // the one made ahead has finished.
    const std::shared_ptr<const QPixmap> first = pictures.get(pixels, shown);
    EXPECT_EQ(first->toImage(), platform::stretchPicture(pixels, shown));
    // Compares pointers, so an equal but separate copy would fail.
    EXPECT_EQ(pictures.get(pixels, shown), first);
    EXPECT_FALSE(pictures.stretchAhead(pixels, shown)) << "a held copy is not stretched again";

    const std::shared_ptr<const QPixmap> other = pictures.get(pixels, {50, 50});
    EXPECT_NE(other, first);
    EXPECT_EQ(other->size(), QSize(50, 50));
}

TEST(StretchedPictures, TextDrawnOnOneOfTwoImagesShowsOnThatOneOnly)
{
    platform::PictureService service;
    QWidget parent;
    platform::Image drawnOn("imDrawnOn", &parent, service);
    platform::Image untouched("imUntouched", &parent, service);
    const platform::Picture picture = gradient({300, 100});
    for (platform::Image* image : {&drawnOn, &untouched}) {
        // 1.1 times the picture's 300 by 100 in both directions, so its own size does not fit the
        // widget.
        image->resize(330, 110);
        image->setPicture(picture);
        image->prepareStretch();
        // Grabbing renders the widget without showing it, so both images have painted before the
        // text is drawn.
        image->grab();
    }
    const QImage before = untouched.grab().toImage();
    EXPECT_EQ(drawnOn.grab().toImage(), before);

    drawnOn.drawTextOnPicture(QStringLiteral("Кошка"), 30);
    EXPECT_NE(drawnOn.grab().toImage(), before);
    EXPECT_EQ(untouched.grab().toImage(), before);
}
