// Spoken texts: what is said, and when, through a speaker the test listens to.

#include "ui/access_test.h"

namespace {

// Fixture whose tests read back what the program says. said() lists the utterances since the
// speaker was put in, in order; no test empties that list, so each expectation counts everything
// said so far in the same test.
class SpokenTextsTest : public AccessTest {
protected:
    // The speaker is put in once the window is up, so whatever is said while the window opens
    // stays out of the record. Settings that must hold from the start are written before this
    // call.
    void showWindowListening()
    {
        showWindow();
        access().speech().useSpeaker(speaker);
    }
    QStringList said() const
    {
        QStringList texts;
        for (const auto& utterance : speaker.said)
            texts << utterance.text;
        return texts;
    }
    // Builds the expected name from the picture the tile shows at the moment of the call: category
    // 3, item 1 gives "Имя 3-1". Call it while the tile still shows the picture in question.
    QString nameOn(const QString& tile)
    {
        const auto [category, item] = shownItem(tile);
        return QStringLiteral("Имя %1-%2").arg(category).arg(item);
    }

    platform::RecordingSpeaker speaker;
};

struct SpeakCase {
    const char* name;
    const char* value; // nullptr: no key
    bool spoken;
};

class SpeakKey : public SpokenTextsTest, public ::testing::WithParamInterface<SpeakCase> {};

} // namespace

TEST_P(SpeakKey, ReadsTheInformationTextAndTheVerdictOnlyWhenOn)
{
    writeSkin();
    if (GetParam().value)
        setAccess("Speak", GetParam().value);
    showWindowListening();
    click("imGame2Sel");
    advance(500);
    startPlay(2);
    // The result is asked for directly instead of solving the game, with no time passed since the
    // play began, hence 0 seconds and the best verdict.
    asEvent([&] { w().ShowGameResult(2); });
    const QStringList expected = {"Описание игры 2", "Время: 0 сек. Отлично!"};
    EXPECT_EQ(said(), GetParam().spoken ? expected : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Values, SpeakKey,
                         ::testing::Values(SpeakCase {"on", "1", true}, SpeakCase {"missing", nullptr, false},
                                           SpeakCase {"off", "0", false}, SpeakCase {"two", "2", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpokenTextsTest, TextIsSaidAsTheLabelDrawsIt)
{
    // "&" underlines the next letter and "&&" draws one "&"; neither is read out.
    writeSkin();
    ini.set("Game3", "Info", "Кошка && мышка, &лиса");
    setAccess("Speak", "1");
    showWindowListening();
    click("imGame3Sel");
    advance(500);
    EXPECT_EQ(said(), QStringList({"Кошка & мышка, лиса"}));
}

TEST_F(SpokenTextsTest, NamesAreSaidWhenTheFocusLandsOnATileInTheChosenVoiceAndRate)
{
    writeSkin(2, 3);
    setAccess("SpeakNames", "1");
    setAccess("Voice", "ru");
    setAccess("Rate", "15");
    showWindowListening();
    startPlay(3);
    EXPECT_TRUE(said().isEmpty()) << "nothing is said before the focus lands";
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(said(), QStringList({nameOn("imGame31"), nameOn("imGame32")}));
    // The key asks for rate 15, but the speaker is handed 10.
    EXPECT_EQ(speaker.said.back().settings, (platform::SpeechSettings {"ru", 10}));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab); // Back: buttons are not named
    // Five Tabs have passed over four tiles and Back, so four names are on record.
    EXPECT_EQ(said().size(), 4);
    hover("imGame33"); // the pointer lands the focus too
    EXPECT_EQ(said().back(), nameOn("imGame33"));
    hover("imGame33");
    EXPECT_EQ(said().size(), 5) << "moving within a tile says nothing more";
}

TEST_F(SpokenTextsTest, Game1SaysEachNewSample)
{
    writeSkin();
    setAccess("SpeakNames", "1");
    showWindowListening();
    startPlay(1);
    ASSERT_EQ(said(), QStringList({nameOn("imGame15")}));
    const int answer = static_cast<int>(w().Answer);
    click(tileName(1, answer));
    // The two names are the first sample and the one that follows it; the click adds no name for
    // the tile it lands on.
    EXPECT_EQ(said().size(), 2);
    EXPECT_EQ(said().back(), nameOn("imGame15"));
    key(Qt::Key_Tab);
    while (focused() != tileName(1, answer))
        key(Qt::Key_Tab);
    EXPECT_EQ(said().back(), nameOn(tileName(1, answer))) << "the solved tile shows, and is named by, the old sample";
}

TEST_F(SpokenTextsTest, Game1TileShowingItsNameInsteadOfAPictureIsNamedToo)
{
    writeSkin(8, 1);
    ini.set("Category3", "Item1File", "gone.bmp");
    setAccess("SpeakNames", "1");
    showWindowListening();
    w().LayOutTiles(1);
    asEvent([&] { w().Game1LoadTiles(); });
    w().ShowPanel(1);
    int position = 1;
    while (w().Categories[position] != 3)
        ++position;
    // Tile 5 holds the sample, so positions 5 to 8 lie one tile further on: position 5 is
    // imGame16.
    const QString tile = tileName(1, position <= 4 ? position : position + 1);
    ASSERT_TRUE(img(tile).picture().sourcePath.isEmpty()) << "the tile shows the drawn name";
    key(Qt::Key_Tab);
    while (focused() != tile)
        key(Qt::Key_Tab);
    EXPECT_EQ(said().back(), "Имя 3-1");
}

TEST_F(SpokenTextsTest, MenuButtonsAreNamedByTheirKeysAndYesAndNoByTheWordsOnlyWithSpeechOn)
{
    writeSkin();
    setAccess("Game1Name", "Подбери по смыслу");
    setAccess("Game3Name", "Что лишнее");
    setAccess("CloseName", "Выход");
    showWindowListening();
    keys({Qt::Key_Tab, Qt::Key_Tab});
    EXPECT_TRUE(said().isEmpty()) << "names are said only with speech on";

    setAccess("SpeakNames", "1");
    // Going back to Game1 and then forward lands on Game1, Game2, Game3, Game4 and Close, which
    // gives three names, as two of the buttons have none. The key takes effect with the window
    // already open.
    keys({Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
    EXPECT_EQ(said(), QStringList({"Подбери по смыслу", "Что лишнее", "Выход"})) << "Game2 and Game4 have no name";
    keys({Qt::Key_Tab, Qt::Key_Return});
    advance(500);
    keys({Qt::Key_Tab, Qt::Key_Tab});
    // The first four entries are the three menu names and Game1's again, said when Tab wrapped
    // round from Close before Return.
    EXPECT_EQ(said().mid(4), QStringList({"Yes", "No"})) << "the words of the program's language";
}
