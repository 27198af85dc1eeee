// The catalogue builder keeps a recording lying beside a picture of the same
// name as that picture's sound, copied under a Latin name.

#include "build_catalogue/catalogue_builder.h"

#include "platform/ini_file.h"
#include "tools/editor/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using editor_tests::readAll;
using editor_tests::writeAll;

TEST(BuildCatalogueSounds, ASoundBesideAPictureBecomesItsRecordedName)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source/Звери/");
    QDir().mkpath(source);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(source + "Кошка.png"));
    ASSERT_TRUE(picture.save(source + "Собака.png"));
    // The stem differs from the picture's in case and the extension is in capitals, so matching
    // has to ignore case and the copy gets a lower-case extension.
    writeAll(source + "кошка.OGG", "the cat's recorded name");
    writeAll(source + "Лиса.wav", "a sound with no picture");

    QString messages;
    const build_catalogue::BuildOptions options {dir.filePath("source"), dir.filePath("out")};
    const auto summary =
        build_catalogue::buildCatalogue(options, [&](const QString& line) { messages += line + '\n'; });
    EXPECT_EQ(summary.pictures, 2);
    // The sound without a picture is the one skipped file.
    EXPECT_EQ(summary.skipped, 1) << messages.toStdString();
    EXPECT_TRUE(messages.contains("Лиса.wav")) << messages.toStdString();

    const auto ini = platform::ini::Document::parse(readAll(dir.filePath("out/Game.ini")));
    // Кошка sorts before Собака, so the cat is item 1 and the dog, which has no sound, is item 2.
    const QString sound = ini.value("Category1", "Item1Sound").value_or(QString());
    ASSERT_TRUE(sound.startsWith("Sounds\\") && sound.endsWith(".ogg")) << sound.toStdString();
    // toLatin1 and toUtf8 give the same bytes for plain ASCII alone; a Cyrillic letter becomes one
    // '?' in the first and two bytes in the second.
    EXPECT_EQ(sound.toLatin1(), sound.toUtf8()) << "a Latin file name";
    EXPECT_EQ(readAll(dir.filePath("out/" + QString(sound).replace('\\', '/'))), "the cat's recorded name");
    EXPECT_FALSE(ini.value("Category1", "Item2Sound").has_value());
}
