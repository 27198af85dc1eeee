// Recorded sounds in play: which file is played, and when, through a player
// the test listens to. Real sound on a sound server is tested apart.

#include "ui/access_test.h"

#include <QDir>
#include <QFile>

namespace {

class PictureSoundsTest : public AccessTest {
protected:
    // The window comes first because the speech object is reached through it. Call this before
    // play starts, so that the test's speaker and player catch the first sound.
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
        // Opening a file for writing does not create its folder, so "sounds" has to be made first.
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
        // One write after the loops is enough, but a test that changes keys afterwards must write
        // the ini again.
        writeIni();
    }
    // Looks up what the tile shows at the moment of the call, so call it while the board in
    // question is still up. A tile showing item 3 of category 2 gives sounds/C2_3.wav.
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
    // No key has been pressed yet, so the pointer does not move the focus and the Tab below still
    // lands on tile 1, not on tile 3.
    hover(tileName(3, 2));
    EXPECT_EQ(player.played, GetParam().hoverPlays ? QStringList {soundOf(tileName(3, 2))} : QStringList());
    // Emptied so that the next check sees only what the Tab key played.
    player.played.clear();
    key(Qt::Key_Tab);
    EXPECT_EQ(player.played, GetParam().focusPlays ? QStringList {soundOf(tileName(3, 1))} : QStringList());
    EXPECT_TRUE(speaker.said.empty()) << "a recording stands in for the spoken name";
}

// SpeakNames alone plays on focus but not under the pointer, SoundsAlways plays on both, and "0"
// acts like a missing key.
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
    // Two ways to have no recording: an empty value and a path with no file behind it. Both must
    // fall back to speech.
    ini.set("Category1", "Item1Sound", "");
    ini.set("Category1", "Item2Sound", "sounds/gone.wav");
    // Written on Windows: found ignoring case.
    ini.set("Category1", "Item3Sound", dir.path() + "\\SOUNDS\\c1_3.WAV");
    writeIni();
    showWindowListening();
    startPlay(3);
    // Four Tabs visit tiles 1 to 4 in order, whatever pictures the board has drawn.
    for (int tile = 1; tile <= 4; ++tile) {
        key(Qt::Key_Tab);
        const auto [category, item] = shownItem(tileName(3, tile));
        // Only items 1 and 2 of category 1 lost their recordings. A tile with category 1, item 2
        // must be spoken as "Имя 1-2", while category 1, item 3 must play the file under its real
        // name on disk.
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
    // The sample tile's recording plays as soon as the game starts, with no key or pointer move.
    ASSERT_EQ(player.played, QStringList {soundOf("imGame15")});
    // The right answer brings a new sample. The expected path is worked out after this click, so
    // it belongs to the new picture, and the count of two shows that nothing else played.
    click(tileName(1, static_cast<int>(w().Answer)));
    EXPECT_EQ(player.played.size(), 2);
    EXPECT_EQ(player.played.back(), soundOf("imGame15"));
}

TEST_F(PictureSoundsTest, RightAndWrongClicksPlayTheirSoundsOnlyWhenNamed)
{
    writeSkin(2, 3);
    showWindowListening();
    startPlay(3);
    const int odd = static_cast<int>(w().Answer);
    // Any wrong tile will do: tile 1, or tile 2 when the odd one is tile 1.
    const int notOdd = odd == 1 ? 2 : 1;
    click(tileName(3, notOdd));
    click(tileName(3, odd));
    EXPECT_TRUE(player.played.isEmpty()) << "no click sounds without the keys";

    // The keys are added while the game is running and must work from the next click, without a
    // new window.
    ini.set("Main", "RightSound", makeSound("right.ogg"));
    ini.set("Main", "WrongSound", makeSound("wrong.ogg"));
    writeIni();
    // The right click above brought a new board, so the answer has to be read again.
    const int next = static_cast<int>(w().Answer);
    click(tileName(3, next == 1 ? 2 : 1));
    click(tileName(3, next));
    // The whole list is compared: each click plays one sound, wrong before right, and no picture
    // recording comes between them.
    EXPECT_EQ(player.played, QStringList({dir.filePath("wrong.ogg"), dir.filePath("right.ogg")}));
}
