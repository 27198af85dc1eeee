#include "platform/translations.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // What the tests and the programs they start keep (the results journal)
    // goes to a folder of the run's own, never to the user's.
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
#ifdef PG_METAFILE_HELPER
    // The installed programs look for their metafile helper beside themselves;
    // the tests run from elsewhere in the build tree and name the one it built.
    if (qEnvironmentVariableIsEmpty("PICTURE_GAMES_METAFILE_HELPER"))
        qputenv("PICTURE_GAMES_METAFILE_HELPER", PG_METAFILE_HELPER);
#endif
    QApplication app(argc, argv);
    // The program always speaks through its translations; the tests expect its
    // English texts whatever the language of the machine running them.
    const platform::Translations english(QLocale(QLocale::English));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
