// Bilinear stretching places each shown pixel's centre on the picture and
// mixes its neighbours in proportion, at every size and width, with or
// without an alpha channel.
#include "platform/bilinear_stretch.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A picture whose red rises along x and whose green rises along y, each by
// `step` a pixel.
QImage ramps(QSize size, int step, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * step, y * step, 77));
    }
    return image.convertToFormat(format);
}

// A ramp of `step` a pixel over `pictureLength` pixels, read at the centre
// of shown pixel `i` of `shownLength`, clamped to the picture's edges.
double rampAt(int i, int pictureLength, int shownLength, int step)
{
    const double centre = (i + 0.5) * pictureLength / shownLength - 0.5;
    return std::clamp(centre, 0.0, double(pictureLength - 1)) * step;
}

} // namespace

TEST(BilinearStretch, EachShownPixelMixesThePictureAtItsCentre)
{
    struct Case {
        QSize picture;
        QSize shown;
    };
    // Shrunk a little (a background on a smaller screen), grown, shrunk to
    // half, kept as is, to and from one pixel, and widths that end part way
    // through a group of four pixels.
    const Case cases[] = {
        {{64, 40}, {62, 37}}, {{64, 40}, {97, 61}},  {{64, 40}, {32, 20}}, {{64, 40}, {64, 40}},
        {{1, 1}, {5, 3}},     {{7, 5}, {4, 3}},      {{9, 6}, {1, 1}},     {{3, 2}, {9, 7}},
        {{5, 5}, {6, 2}},     {{17, 11}, {23, 13}},
    };
    for (const Case& c : cases) {
        const int step = 255 / std::max(c.picture.width(), c.picture.height());
        const QImage stretched = platform::bilinearStretch(ramps(c.picture, step), c.shown);
        ASSERT_EQ(stretched.size(), c.shown);
        for (int y = 0; y < c.shown.height(); ++y) {
            for (int x = 0; x < c.shown.width(); ++x) {
                const QRgb pixel = stretched.pixel(x, y);
                const auto where = QStringLiteral("%1x%2 to %3x%4 at (%5, %6)")
                                       .arg(c.picture.width())
                                       .arg(c.picture.height())
                                       .arg(c.shown.width())
                                       .arg(c.shown.height())
                                       .arg(x)
                                       .arg(y)
                                       .toStdString();
                ASSERT_NEAR(qRed(pixel), rampAt(x, c.picture.width(), c.shown.width(), step), 1.0) << where;
                ASSERT_NEAR(qGreen(pixel), rampAt(y, c.picture.height(), c.shown.height(), step), 1.0) << where;
                ASSERT_EQ(qBlue(pixel), 77) << where;
                ASSERT_EQ(qAlpha(pixel), 255) << where;
            }
        }
    }
}

TEST(BilinearStretch, KeptSizeIsAnExactCopyWhateverTheFormat)
{
    const QImage picture = ramps({13, 9}, 19, QImage::Format_RGB888);
    EXPECT_EQ(platform::bilinearStretch(picture, {13, 9}), picture.convertToFormat(QImage::Format_RGB32));
}

TEST(BilinearStretch, TransparencyIsMixedPremultiplied)
{
    // Opaque red on the left half, fully transparent on the right: the mixed
    // edge fades out without taking on the transparent pixels' colour.
    QImage picture(8, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, x < 4 ? qRgba(255, 0, 0, 255) : qRgba(0, 255, 0, 0));
    }
    const QImage stretched = platform::bilinearStretch(picture, {13, 3});
    ASSERT_EQ(stretched.format(), QImage::Format_ARGB32_Premultiplied);
    bool faded = false;
    for (int x = 0; x < 13; ++x) {
        const QRgb pixel = stretched.pixel(x, 1);
        EXPECT_EQ(qGreen(pixel), 0) << x;
        faded = faded || (qAlpha(pixel) > 0 && qAlpha(pixel) < 255);
    }
    EXPECT_TRUE(faded);
    EXPECT_EQ(qAlpha(stretched.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(stretched.pixel(12, 0)), 0);
}
