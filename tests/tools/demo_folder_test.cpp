// Checks the demo folder that make-demo draws at build time, through the same
// INI reader and picture decoders the game uses: if these pass, every screen of
// the demo can be shown and every game can be played with its catalogue.

#include "platform/ini_file.h"
#include "platform/picture.h"

#include <QFile>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

namespace {

const QString kDemoFolder = QStringLiteral(PG_DEMO_DIR);

platform::ini::Document demoIni()
{
    QFile file(kDemoFolder + QStringLiteral("/Game.ini"));
    if (!file.open(QIODevice::ReadOnly))
        return platform::ini::Document::parse({});
    return platform::ini::Document::parse(file.readAll());
}

QString text(const platform::ini::Document& ini, const QString& section, const QString& key)
{
    return ini.value(section, key).value_or(QString());
}

int integer(const platform::ini::Document& ini, const QString& section, const QString& key)
{
    return platform::ini::toInteger(text(ini, section, key)).value_or(0);
}

// Loads a picture named in Game.ini the way the game does, from the demo folder.
QImage demoPicture(const QString& relativePath)
{
    return platform::loadPicture(kDemoFolder + QLatin1Char('/') + relativePath).pixels;
}

TEST(DemoFolder, GameIniIsWindowsTextWithCrlfLineEnds)
{
    // Every line ends in CR LF and no byte is UTF-8, so the file reads as Windows users write it.
    QFile file(kDemoFolder + QStringLiteral("/Game.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_EQ(text(demoIni(), "Main", "Result1"), QStringLiteral("Отлично! Ты настоящий знаток!"));
    EXPECT_EQ(integer(demoIni(), "Main", "TextColor"), 0x00603010);
}

TEST(DemoFolder, EveryButtonLookLoadsAtButtonProportions)
{
    // Thirty looks: ten buttons, each normal, hovered and pressed, all 552 by 122 pixels.
    const platform::ini::Document ini = demoIni();
    for (const char* button : {"Game1", "Game2", "Game3", "Game4", "Close", "Back", "Change", "Yes", "No", "Ok"}) {
        for (const char* look : {"", "Over", "Press"}) {
            const QString key = QString::fromLatin1(button) + QStringLiteral("Button") + QString::fromLatin1(look);
            SCOPED_TRACE(key.toStdString());
            const QString path = text(ini, "Main", key);
            ASSERT_FALSE(path.isEmpty());
            EXPECT_EQ(demoPicture(path).size(), QSize(552, 122));
        }
    }
    EXPECT_EQ(demoPicture(text(ini, "Main", "BackGroundPicture")).size(), QSize(1920, 1080));
}

TEST(DemoFolder, EveryGameHasTextsAndSensibleTimeLimits)
{
    // A description for the information screen, a few tasks, and Time1 before Time2.
    const platform::ini::Document ini = demoIni();
    for (int game = 1; game <= 4; ++game) {
        const QString section = QStringLiteral("Game%1").arg(game);
        SCOPED_TRACE(section.toStdString());
        EXPECT_FALSE(text(ini, section, "Info").isEmpty());
        EXPECT_GT(integer(ini, section, "Repeat"), 0);
        EXPECT_GT(integer(ini, section, "Time1"), 0);
        EXPECT_LT(integer(ini, section, "Time1"), integer(ini, section, "Time2"));
    }
    for (const char* verdict : {"Result1", "Result2", "Result3"})
        EXPECT_FALSE(text(ini, "Main", verdict).isEmpty()) << verdict;
}

TEST(DemoFolder, CatalogueMeetsEveryGameAndUsesEachDecoder)
{
    // At least 8 categories of at least 8 items, each a named, loadable square
    // picture; JPEG, bitmap and icon files all occur.
    const platform::ini::Document ini = demoIni();
    const int categories = integer(ini, "Main", "CategoryCount");
    ASSERT_GE(categories, 8);
    QSet<QString> extensions;
    for (int category = 1; category <= categories; ++category) {
        const QString section = QStringLiteral("Category%1").arg(category);
        const int items = integer(ini, "Category", QStringLiteral("Category%1ItemsCount").arg(category));
        EXPECT_GE(items, 8) << section.toStdString();
        for (int item = 1; item <= items; ++item) {
            SCOPED_TRACE(QStringLiteral("%1 item %2").arg(section).arg(item).toStdString());
            const QString path = text(ini, section, QStringLiteral("Item%1File").arg(item));
            EXPECT_FALSE(text(ini, section, QStringLiteral("Item%1Name").arg(item)).isEmpty());
            const QImage picture = demoPicture(path);
            EXPECT_FALSE(picture.isNull());
            EXPECT_EQ(picture.width(), picture.height());
            extensions.insert(path.section(QLatin1Char('.'), -1).toLower());
        }
    }
    EXPECT_EQ(extensions, (QSet<QString> {"jpg", "bmp", "ico"}));
}

} // namespace
