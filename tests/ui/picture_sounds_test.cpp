// Recorded sounds in play: which file is played, and when, through a player
// the test listens to. Real sound on a sound server is tested apart.

#include "ui/access_test.h"

#include <QDir>
#include <QFile>

namespace {

// These tests check which recorded sound the program asks for on hover, focus and choice, in what
// order, and when the speech engine speaks instead. The fixture swaps the speaker and the sound
// player for ones that only take notes, so a test compares lists of file paths in player.played,
// the sounds that cut others off in player.cutOffBy, and the texts in speaker.said. A test writes
// its skin and keys, shows the window through showWindowListening, starts a play and then acts on
// the tiles. Expected paths are worked out from what a tile shows at that moment.
class PictureSoundsTest : public AccessTest {
protected:
    // The recorders are put in place once the window is up, so they note nothing from the showing
    // itself. They have to be in place before startPlay, whose first sample is part of what some
    // tests expect.
    void showWindowListening()
    {
        showWindow();
        access().speech().useSpeaker(speaker);
        access().speech().sounds().useSoundPlayer(player);
    }
    // An empty file is enough: the test player only notes what it is given.
    QString makeSound(const QString& relative)
    {
        const QString path = dir.filePath(relative);
        // Opening a file for writing creates the file but not its folder, so names such as
        // sounds/C1_1.wav need the folder made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    // Every item of the catalogue gets a recording, sounds/C{c}_{i}.wav.
    void recordEveryName(int categories, int items)
    {
        for (int c = 1; c <= categories; ++c) {
            for (int i = 1; i <= items; ++i)
                ini.set(QStringLiteral("Category%1").arg(c), QStringLiteral("Item%1Sound").arg(i),
                        makeSound(QStringLiteral("sounds/C%1_%2.wav").arg(c).arg(i)));
        }
        // One write after the loops also carries out values a test has set on ini beforehand
        // without writing them, as ChosenTile does with RecordedNames and ScanInterval.
        writeIni();
    }
    // Gives the path by the same pattern as recordEveryName, from the picture the tile shows now:
    // category 2, item 3 gives sounds/C2_3.wav. Call it before a click that may change the board
    // if the old picture is meant, and after it for the new one.
    QString soundOf(const QString& tile)
    {
        const auto [category, item] = shownItem(tile);
        return dir.filePath(QStringLiteral("sounds/C%1_%2.wav").arg(category).arg(item));
    }

    platform::RecordingSpeaker speaker;
    platform::RecordingSoundPlayer player;
};

struct KeysCase {
    const char* name;
    const char* speakNames; // nullptr: no key
    const char* soundsAlways; // nullptr: no key
    bool focusPlays; // the focused tile's recording
    bool hoverPlays; // the pointer over a tile, with no key pressed yet
};

class SoundKeys : public PictureSoundsTest, public ::testing::WithParamInterface<KeysCase> {};

} // namespace

TEST_P(SoundKeys, RecordingsPlayOnlyWhereTheKeysAskForThem)
{
    writeSkin(2, 3);
    if (GetParam().speakNames)
        setAccess("SpeakNames", GetParam().speakNames);
    if (GetParam().soundsAlways)
        setAccess("SoundsAlways", GetParam().soundsAlways);
    recordEveryName(2, 3);
    showWindowListening();
    startPlay(3);
    hover(tileName(3, 2));
    EXPECT_EQ(player.played, GetParam().hoverPlays ? QStringList {soundOf(tileName(3, 2))} : QStringList());
    // Cleared so that the Tab is judged apart from the hover. The two also land on different
    // tiles, 2 and 1, so their recordings can be told apart.
    player.played.clear();
    key(Qt::Key_Tab);
    EXPECT_EQ(player.played, GetParam().focusPlays ? QStringList {soundOf(tileName(3, 1))} : QStringList());
    EXPECT_TRUE(speaker.said.empty()) << "a recording stands in for the spoken name";
}

INSTANTIATE_TEST_SUITE_P(Values, SoundKeys,
                         ::testing::Values(KeysCase {"none", nullptr, nullptr, false, false},
                                           KeysCase {"speakNames", "1", nullptr, true, false},
                                           KeysCase {"soundsAlways", nullptr, "1", true, true},
                                           KeysCase {"soundsAlwaysOff", nullptr, "0", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureSoundsTest, APictureWithoutAPlayableRecordingIsNamedByTheSpeechEngine)
{
    writeSkin(2, 3);
    setAccess("SpeakNames", "1");
    recordEveryName(2, 3);
    ini.set("Category1", "Item1Sound", "");
    // The file is never created, so the key is present but leads nowhere.
    ini.set("Category1", "Item2Sound", "sounds/gone.wav");
    // Written on Windows: found ignoring case.
    ini.set("Category1", "Item3Sound", dir.path() + "\\SOUNDS\\c1_3.WAV");
    writeIni();
    showWindowListening();
    startPlay(3);
    for (int tile = 1; tile <= 4; ++tile) {
        key(Qt::Key_Tab);
        const auto [category, item] = shownItem(tileName(3, tile));
        // The expectation follows from whatever was drawn: picture 1-2 must be spoken as "Имя
        // 1-2", while 1-3 and all of category 2 play. For 1-3 the player must get the path as it
        // is on disk, not as the key spells it.
        const bool recorded = category == 2 || item == 3;
        if (recorded)
            EXPECT_EQ(player.played.back(), soundOf(tileName(3, tile)));
        else
            EXPECT_EQ(speaker.said.back().text, QStringLiteral("Имя %1-%2").arg(category).arg(item));
    }
}

TEST_F(PictureSoundsTest, Game1PlaysEachNewSamplesRecording)
{
    writeSkin();
    setAccess("SoundsAlways", "1");
    recordEveryName(8, 8);
    showWindowListening();
    startPlay(1);
    // Asserted because mid(1) below drops exactly this one entry.
    ASSERT_EQ(player.played, QStringList {soundOf("imGame15")});
    const QString answer = tileName(1, static_cast<int>(w().Answer));
    // Taken before the click, since the right answer brings a new board. The soundOf in the last
    // check runs after the click and so names the new sample.
    const QString chosen = soundOf(answer);
    click(answer);
    EXPECT_EQ(player.played.mid(1), QStringList({chosen, soundOf("imGame15")}));
}

TEST_F(PictureSoundsTest, RightAndWrongClicksPlayTheirSoundsOnlyWhenNamed)
{
    writeSkin(2, 3);
    showWindowListening();
    startPlay(3);
    const int odd = static_cast<int>(w().Answer);
    // Picks a tile that is surely wrong: 2 when the answer is 1, otherwise 1.
    const int notOdd = odd == 1 ? 2 : 1;
    click(tileName(3, notOdd));
    click(tileName(3, odd));
    EXPECT_TRUE(player.played.isEmpty()) << "no click sounds without the keys";

    ini.set("Main", "RightSound", makeSound("right.ogg"));
    ini.set("Main", "WrongSound", makeSound("wrong.ogg"));
    // The window is already open and the play is running, so the new keys must take effect at the
    // next click.
    writeIni();
    // The right click above has brought a new task, so the answer is read again. The wrong click
    // that follows leaves it standing for the right one.
    const int next = static_cast<int>(w().Answer);
    click(tileName(3, next == 1 ? 2 : 1));
    click(tileName(3, next));
    EXPECT_EQ(player.played, QStringList({dir.filePath("wrong.ogg"), dir.filePath("right.ogg")}));
}

namespace {

enum class Choice { Mouse, Key, Switch };

struct ChosenCase {
    const char* name;
    Choice by;
    const char* recordedNames; // nullptr: no key
    // Whether the chosen tile's recording is expected to cut in.
    bool heard;
};

class ChosenTile : public PictureSoundsTest, public ::testing::WithParamInterface<ChosenCase> {};

} // namespace

TEST_P(ChosenTile, AChosenTilesRecordingPlaysWithoutAnyKeyUnlessRecordedNamesIsOff)
{
    writeSkin(2, 3);
    if (GetParam().recordedNames)
        ini.set("Access", "RecordedNames", GetParam().recordedNames);
    if (GetParam().by == Choice::Switch)
        ini.set("Access", "ScanInterval", "1000");
    recordEveryName(2, 3);
    showWindowListening();
    if (GetParam().by == Choice::Switch) {
        // A click is the switch, so the play is started by keys.
        keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space});
        // Half a second lets the button press finish, yet is shorter than the 1000 ms scan step,
        // so the scanning does not move the focus in between.
        advance(500);
        keys({Qt::Key_Tab, Qt::Key_Space});
        advance(500);
        ASSERT_EQ(visibleScreen(), "paGame3");
    } else {
        startPlay(3);
    }
    const int notOdd = static_cast<int>(w().Answer) == 1 ? 2 : 1;
    const QString tile = tileName(3, notOdd);
    const QString recording = soundOf(tile);
    switch (GetParam().by) {
    case Choice::Mouse:
        click(tile);
        break;
    case Choice::Key:
    case Choice::Switch:
        // Focus starts before the first tile, so as many Tabs as the tile's number reach it.
        for (int step = 0; step < notOdd; ++step)
            key(Qt::Key_Tab);
        ASSERT_EQ(focused(), tile);
        // Moving the focus may have made sounds of its own; only those of the choice are to count.
        player.played.clear();
        player.cutOffBy.clear();
        if (GetParam().by == Choice::Key)
            key(Qt::Key_Return);
        else
            click(tileName(3, 4)); // a click anywhere is the switch
        break;
    }
    EXPECT_EQ(player.cutOffBy, GetParam().heard ? QStringList {recording} : QStringList());
    // A right answer would have lowered the count.
    EXPECT_EQ(tasksRemaining(3), 3) << "a wrong tile was chosen";
}

// The cases with no RecordedNames key expect the same as "1": only "0" turns the recording off.
INSTANTIATE_TEST_SUITE_P(Values, ChosenTile,
                         ::testing::Values(ChosenCase {"mouse", Choice::Mouse, nullptr, true},
                                           ChosenCase {"key", Choice::Key, nullptr, true},
                                           ChosenCase {"switch", Choice::Switch, nullptr, true},
                                           ChosenCase {"recordedNamesOn", Choice::Mouse, "1", true},
                                           ChosenCase {"recordedNamesOff", Choice::Mouse, "0", false},
                                           ChosenCase {"switchRecordedNamesOff", Choice::Switch, "0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureSoundsTest, ARightChoiceInGame1IsNamedThenPraisedThenTheNewSampleFollows)
{
    writeSkin();
    ini.set("Main", "RightSound", makeSound("right.ogg"));
    recordEveryName(8, 8);
    showWindowListening();
    startPlay(1);
    EXPECT_EQ(player.played, QStringList {soundOf("imGame15")}) << "the sample is heard without any key";
    player.played.clear();
    player.cutOffBy.clear();

    const QString answer = tileName(1, static_cast<int>(w().Answer));
    const QString chosenName = soundOf(answer);
    click(answer);
    EXPECT_EQ(player.played, QStringList({chosenName, dir.filePath("right.ogg"), soundOf("imGame15")}));
    // Three sounds are played but only the first interrupts; the other two queue behind it.
    EXPECT_EQ(player.cutOffBy, QStringList {chosenName}) << "the praise and the sample wait their turn";
}

TEST_F(PictureSoundsTest, RecordedNamesOffLeavesTheSampleToTheSpeechEngine)
{
    writeSkin();
    setAccess("SpeakNames", "1");
    setAccess("RecordedNames", "0");
    recordEveryName(8, 8);
    showWindowListening();
    startPlay(1);
    EXPECT_TRUE(player.played.isEmpty());
    const auto [category, item] = shownItem("imGame15");
    // Stops the test here if nothing was said, as back() on an empty list is undefined.
    ASSERT_FALSE(speaker.said.empty());
    EXPECT_EQ(speaker.said.back().text, QStringLiteral("Имя %1-%2").arg(category).arg(item));
}

TEST_F(PictureSoundsTest, FeedbackZeroSilencesTheRightAndWrongSounds)
{
    writeSkin(2, 3);
    ini.set("Main", "RightSound", makeSound("right.ogg"));
    ini.set("Main", "WrongSound", makeSound("wrong.ogg"));
    // Both sounds are named and their files exist, so only this key can account for the silence.
    ini.set("Main", "Feedback", "0");
    writeIni();
    showWindowListening();
    startPlay(3);
    const int odd = static_cast<int>(w().Answer);
    click(tileName(3, odd == 1 ? 2 : 1));
    click(tileName(3, odd));
    EXPECT_TRUE(player.played.isEmpty());
}
