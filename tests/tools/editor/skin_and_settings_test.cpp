// The skin sheet and the settings page write the keys the game reads, in the
// form it reads them.

#include "file_bytes.h"
#include "editor/game_document.h"
#include "editor/game_settings_page.h"
#include "editor/skin_sheet.h"
#include "editor/text_color.h"
#include "editor/thumbnail_loader.h"
#include "platform/pictures/picture_service.h"
#include "support/tone_wav.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QSpinBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// TextColor is $00BBGGRR: red in the lowest byte.
TEST(TextColorTest, convertsBetweenColoursAndTheGamesForm)
{
    struct Case {
        QString ini;
        QColor color;
    };
    const std::vector<Case> cases = {
        {"$000000FF", QColor(255, 0, 0)},
        {"$00FF0000", QColor(0, 0, 255)},
        {"$00603010", QColor(0x10, 0x30, 0x60)},
        {"$0000FF00", QColor(0, 255, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editor::colorFromIni(c.ini), c.color) << c.ini.toStdString();
        EXPECT_EQ(editor::colorToIni(c.color), c.ini) << c.ini.toStdString();
    }
    EXPECT_EQ(editor::colorFromIni("16711680"), QColor(0, 0, 255)) << "decimal, as the game also reads it";
}

// Replacing a look stores the file under Pictures/Skin (pictures the game
// reads as they are, others converted to JPEG) and names it in its key; undo
// gives back the old file.
TEST(SkinSheetTest, replacesALookWithAFile)
{
    QTemporaryDir folder;
    const QByteArray original = "[Main]\r\nYesButton=Pictures\\old.bmp\r\n";
    editor_tests::writeAll(folder.filePath("Game.ini"), original);
    editor::GameDocument document;
    ASSERT_EQ(document.open(folder.path()), QString());
    platform::PictureService pictures;
    editor::ThumbnailLoader thumbnails(pictures, QSize(64, 64));
    editor::SkinSheet sheet(&document, &thumbnails);
    EXPECT_EQ(editor::SkinSheet::keys().size(), 31);

    QTemporaryDir source;
    QImage picture(552, 122, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(source.filePath("yes.png")));
    ASSERT_TRUE(picture.save(source.filePath("no.bmp")));

    EXPECT_EQ(sheet.replace("YesButton", source.filePath("yes.png")), QString());
    EXPECT_EQ(document.text().value("Main", "YesButton"), QStringLiteral("Pictures\\Skin\\YesButton.jpg"));
    EXPECT_EQ(QImage(folder.filePath("Pictures/Skin/YesButton.jpg")).size(), QSize(552, 122));
    EXPECT_EQ(sheet.replace("NoButton", source.filePath("no.bmp")), QString());
    EXPECT_EQ(document.text().value("Main", "NoButton"), QStringLiteral("Pictures\\Skin\\NoButton.bmp"));

    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_EQ(document.text().bytes(), original);
}

// The keys for playing without a mouse are written only when set, as the game
// reads them, and an undo takes a file without them back to its exact bytes.
TEST(GameSettingsPageTest, writesTheKeysForPlayingWithoutAMouse)
{
    QTemporaryDir folder;
    const QByteArray original = "[Main]\r\nTextSize=26\r\n[Game1]\r\nRepeat=5\r\n";
    editor_tests::writeAll(folder.filePath("Game.ini"), original);
    editor::GameDocument document;
    ASSERT_EQ(document.open(folder.path()), QString());
    editor::GameSettingsPage page(&document);
    auto* speak = page.findChild<QCheckBox*>("Access/Speak");
    auto* scan = page.findChild<QSpinBox*>("Access/ScanInterval");
    ASSERT_TRUE(speak && scan);
    EXPECT_FALSE(speak->isChecked());
    EXPECT_EQ(scan->value(), 0);

    speak->setChecked(true);
    scan->setValue(1500);
    EXPECT_EQ(document.text().value("Access", "Speak"), QStringLiteral("1"));
    EXPECT_EQ(document.text().value("Access", "ScanInterval"), QStringLiteral("1500"));
    EXPECT_EQ(document.text().value("Game1", "Repeat"), QStringLiteral("5"));

    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_EQ(document.text().bytes(), original);
    EXPECT_FALSE(speak->isChecked());
}

// A skin look replaced and then undone leaves nothing behind in the folder
// once saved.
TEST(SkinSheetTest, anUndoneLookLeavesTheFolderAtTheSave)
{
    QTemporaryDir folder;
    {
        QFile ini(folder.filePath("Game.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Main]\r\nYesButton=Pictures\\old.bmp\r\n");
    }
    editor::GameDocument document;
    ASSERT_EQ(document.open(folder.path()), QString());
    platform::PictureService pictures;
    editor::ThumbnailLoader thumbnails(pictures, QSize(64, 64));
    editor::SkinSheet sheet(&document, &thumbnails);
    QTemporaryDir source;
    QImage picture(552, 122, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(source.filePath("yes.bmp")));

    ASSERT_EQ(sheet.replace("YesButton", source.filePath("yes.bmp")), QString());
    const QString copy = folder.filePath("Pictures/Skin/YesButton.bmp");
    EXPECT_TRUE(QFileInfo::exists(copy));
    document.undoStack()->undo();
    QString error;
    ASSERT_EQ(document.save(false, &error), editor::GameDocument::SaveResult::Saved) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
    document.undoStack()->redo(); // named again: back in the folder
    EXPECT_TRUE(QFileInfo::exists(copy));
}

// TextSize below 0 is a size in pixels, which the game honours: the field
// shows it, other edits keep it, and a step changes it as it stands.
// Steps of one field in a row are one undo step.
TEST(GameSettingsPageTest, keepsANegativeTextSizeAndMergesSteps)
{
    QTemporaryDir folder;
    const QByteArray original = "[Main]\r\nTextSize=-20\r\nResult1=A\r\n[Game1]\r\nRepeat=5\r\n";
    editor_tests::writeAll(folder.filePath("Game.ini"), original);
    editor::GameDocument document;
    ASSERT_EQ(document.open(folder.path()), QString());
    editor::GameSettingsPage page(&document);
    auto* size = page.findChild<QSpinBox*>("Main/TextSize");
    auto* repeat = page.findChild<QSpinBox*>("Game1/Repeat");
    ASSERT_TRUE(size && repeat);
    EXPECT_EQ(size->value(), -20);

    ASSERT_EQ(document.setValue("Main", "Result1", "B"), QString());
    EXPECT_EQ(document.text().value("Main", "TextSize"), QStringLiteral("-20"));
    size->stepUp();
    EXPECT_EQ(document.text().value("Main", "TextSize"), QStringLiteral("-19"));

    const int steps = document.undoStack()->count();
    for (int i = 0; i < 3; ++i)
        repeat->stepUp();
    EXPECT_EQ(document.text().value("Game1", "Repeat"), QStringLiteral("8"));
    EXPECT_EQ(document.undoStack()->count(), steps + 1);
    document.undoStack()->undo();
    EXPECT_EQ(document.text().value("Game1", "Repeat"), QStringLiteral("5"));
}

} // namespace

// The sound settings say in words when the recorded names are heard and how a
// choice is answered, and write the keys the game reads: a folder without
// them shows the game's own defaults (recorded names on, the sounds alone).
TEST(GameSettingsPageTest, writesWhenRecordingsPlayAndHowAChoiceIsAnswered)
{
    QTemporaryDir folder;
    const QByteArray original = "[Main]\r\nTextSize=26\r\n";
    editor_tests::writeAll(folder.filePath("Game.ini"), original);
    editor::GameDocument document;
    ASSERT_EQ(document.open(folder.path()), QString());
    editor::GameSettingsPage page(&document);
    auto* recorded = page.findChild<QCheckBox*>("Access/RecordedNames");
    auto* always = page.findChild<QCheckBox*>("Access/SoundsAlways");
    auto* feedback = page.findChild<QComboBox*>("Main/Feedback");
    ASSERT_TRUE(recorded && always && feedback);
    EXPECT_TRUE(recorded->isChecked()) << "a folder with recordings plays them without any key";
    EXPECT_FALSE(always->isChecked());
    EXPECT_EQ(feedback->currentIndex(), 0);

    recorded->setChecked(false);
    always->setChecked(true);
    feedback->setCurrentIndex(1);
    emit feedback->activated(1);
    EXPECT_EQ(document.text().value("Access", "RecordedNames"), QStringLiteral("0"));
    EXPECT_EQ(document.text().value("Access", "SoundsAlways"), QStringLiteral("1"));
    EXPECT_EQ(document.text().value("Main", "Feedback"), QStringLiteral("1"));

    QTemporaryDir source;
    const QString chime = source.filePath("chime.wav");
    editor_tests::writeAll(chime, toneWav(0.3, 880));
    ASSERT_EQ(document.setAnswerSound("RightSound", chime), QString());
    const QString written = document.text().value("Main", "RightSound").value_or(QString());
    EXPECT_TRUE(written.startsWith("Sounds\\")) << written.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QString(written).replace('\\', '/'))));
    EXPECT_EQ(page.findChild<QLabel*>("Main/RightSound")->text(), written);

    for (int step = 0; step < 4; ++step)
        document.undoStack()->undo();
    EXPECT_EQ(document.text().bytes(), original);
    EXPECT_TRUE(recorded->isChecked());
    EXPECT_EQ(feedback->currentIndex(), 0);
}
