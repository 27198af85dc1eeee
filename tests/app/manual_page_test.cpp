// The game's manual pages, in both languages, name every option its usage
// names and say where it writes: the results journal, never the game folder.

#include "app/game_arguments.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(ManualPageTest, TheGamesPagesNameEveryOptionOfItsUsageAndItsJournal)
{
    const QString usage = gameUsage();
    QStringList options;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("(--[a-z-]+)")).globalMatch(usage))
        options << match.captured(1);
    ASSERT_TRUE(options.contains(QStringLiteral("--child")));
    for (const char* page : {"man/picture-games.6.scd", "man/ru/picture-games.6.scd"}) {
        QFile file(QStringLiteral(PG_TEST_DATA_DIR "/../../packaging/") + QLatin1String(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString& option : options)
            EXPECT_TRUE(text.contains(QStringLiteral("*%1*").arg(option))) << page << " lacks " << option.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("PICTURE_GAMES_JOURNAL"))) << page;
        EXPECT_FALSE(text.contains(QLatin1String("it writes nothing")) ||
                     text.contains(QStringLiteral("она ничего не записывает")))
            << page << " says the game writes nothing";
    }
}
