// A child's own settings over the folder's: the game reads them from the
// journal at its start, and a key the child has a setting for plays as that
// setting; every other key, and a child without settings, as Game.ini says.

#include "app/child_settings_read.h"
#include "journal/journal_reader.h"
#include "ui/access_test.h"
#include "ui/answer_feedback.h"
#include "ui/picture_sounds.h"

#include <QTemporaryDir>

namespace {

struct ScanCase {
    const char* name;
    const char* folderInterval; // nullptr: no key
    const char* childInterval; // nullptr: no setting
    bool scans;
};

class ChildScanning : public AccessTest, public ::testing::WithParamInterface<ScanCase> {};

} // namespace

TEST_P(ChildScanning, TheChildsScanningIntervalWinsOverTheFolders)
{
    writeSkin();
    if (GetParam().folderInterval)
        setAccess("ScanInterval", GetParam().folderInterval);
    if (GetParam().childInterval)
        childSettings.insert("ScanInterval", GetParam().childInterval);
    showWindow();
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "imGame1Sel");
    advance(3000);
    EXPECT_EQ(focused() != "imGame1Sel", GetParam().scans);
    EXPECT_EQ(access().scanning(), GetParam().scans);
}

INSTANTIATE_TEST_SUITE_P(Values, ChildScanning,
                         ::testing::Values(ScanCase {"folderAlone", "1000", nullptr, true},
                                           ScanCase {"childOnly", nullptr, "1000", true},
                                           ScanCase {"childOff", "1000", "0", false},
                                           ScanCase {"neither", nullptr, nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccessTest, AChildWithoutFeedbackGetsNeitherTheFoldersSoundsNorItsMarks)
{
    writeSkin(2, 3);
    ini.set("Main", "Feedback", "1");
    ini.set("Main", "RightSound", makePicture("right.bmp")); // any file: the test player only notes it
    writeIni();
    childSettings.insert("Feedback", "0");
    showWindow();
    platform::RecordingSoundPlayer player;
    access().speech().sounds().useSoundPlayer(player);
    startPlay(3);
    click(tileName(3, static_cast<int>(w().Answer)));
    EXPECT_TRUE(player.played.isEmpty());
    EXPECT_FALSE(w().feedback().shownMark());
    EXPECT_EQ(tasksRemaining(3), 2);
}

TEST(ChildSettingsRead, TheGameTakesTheChildsUsableSettingsFromTheJournal)
{
    QTemporaryDir dir;
    const journal::JournalLocation location {dir.filePath("journal.sqlite"), {}};
    {
        journal::JournalReader reader(location);
        const auto vanya = reader.addChild("Ваня");
        ASSERT_TRUE(vanya) << reader.error().toStdString();
        ASSERT_TRUE(reader.setChildSetting(*vanya, "ScanInterval", "1500"));
        ASSERT_TRUE(reader.setChildSetting(*vanya, "Speak", "yes")); // not the journal command's doing
        ASSERT_TRUE(reader.setChildSetting(*vanya, "TextColor", "$FF"));
    }
    EXPECT_EQ(readChildSettings(location, "Ваня"), (rules::ChildSettings {{"ScanInterval", "1500"}}));
    EXPECT_TRUE(readChildSettings(location, "Маша").isEmpty());
    EXPECT_TRUE(readChildSettings({dir.path(), {}}, "Ваня").isEmpty()) << "a folder is no journal";
}
