// An image decodes no more of a photo than it shows, and decodes it again when
// it is shown much larger later.

#include "platform/components.h"
#include "platform/read_counters.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ImageComponent, DecodesAgainOnlyWhenShownMuchLarger)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    QImage photo(1600, 1600, QImage::Format_RGB32);
    photo.fill(QColor(30, 120, 200));
    ASSERT_TRUE(photo.save(path, "JPEG"));

    QWidget parent;
    platform::Image image("imTest", &parent);
    image.resize(200, 200);
    image.loadFromFile(path);
    EXPECT_EQ(image.picture().pixels.size(), QSize(200, 200)); // 1/8 of the file

    // A few pixels larger, as a picked tile grows: stretched, not decoded.
    const long loads = platform::readCounters().pictureLoads;
    image.resize(216, 216);
    image.grab();
    EXPECT_EQ(platform::readCounters().pictureLoads, loads);
    EXPECT_EQ(image.picture().pixels.size(), QSize(200, 200));

    // Twice as large: decoded again at a scale that covers it.
    image.resize(400, 400);
    image.grab();
    EXPECT_EQ(platform::readCounters().pictureLoads, loads + 1);
    EXPECT_EQ(image.picture().pixels.size(), QSize(400, 400));
}
