#include <QCoreApplication>
#include <gtest/gtest.h>

#include <ctime>

int main(int argc, char** argv)
{
    // Local time three hours ahead of UTC, with no daylight saving, so the
    // tests see days split at local midnight, not at UTC's.
    qputenv("TZ", "MSK-3");
    tzset();
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
