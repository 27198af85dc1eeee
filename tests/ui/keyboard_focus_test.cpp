// Keys move one focus over the screen's buttons and tiles in a fixed order;
// a focused button looks and behaves as under the pointer, a focused tile is
// framed, and Enter, Space and Escape press as a click does.

#include "ui/access_test.h"

namespace {

using K = Qt::Key;

// Screens as the tests reach them; 6 is the result screen.
constexpr int kResult = 6;

struct FocusCase {
    const char* name;
    int screen;
    std::vector<Qt::Key> keys;
    const char* focused;
};

const FocusCase kFocusCases[] = {
    {"menu first key focuses game 1", 0, {K::Key_Tab}, "imGame1Sel"},
    {"menu first key of any kind", 0, {K::Key_Down}, "imGame1Sel"},
    {"menu shift tab as first key", 0, {K::Key_Backtab}, "imGame1Sel"},
    {"menu tab reaches close", 0, {K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab}, "imClose"},
    {"menu tab wraps to game 1",
     0,
     {K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab},
     "imGame1Sel"},
    {"menu shift tab wraps to close", 0, {K::Key_Tab, K::Key_Backtab}, "imClose"},
    {"menu down", 0, {K::Key_Tab, K::Key_Down, K::Key_Down}, "imGame3Sel"},
    {"menu up from close", 0, {K::Key_Backtab, K::Key_Backtab, K::Key_Up}, "imGame4Sel"},
    {"menu no button to the left", 0, {K::Key_Tab, K::Key_Left}, "imGame1Sel"},
    {"menu no button above the first", 0, {K::Key_Tab, K::Key_Up}, "imGame1Sel"},
    {"information screen yes first", 5, {K::Key_Tab}, "imYes"},
    {"information screen tab to no", 5, {K::Key_Tab, K::Key_Tab}, "imNo"},
    {"information screen tab wraps", 5, {K::Key_Tab, K::Key_Tab, K::Key_Tab}, "imYes"},
    {"information screen right to no", 5, {K::Key_Tab, K::Key_Right}, "imNo"},
    {"information screen left to yes", 5, {K::Key_Backtab, K::Key_Backtab, K::Key_Left}, "imYes"},
    {"result screen has ok alone", kResult, {K::Key_Tab, K::Key_Tab, K::Key_Right}, "imOk"},
    {"game 1 skips the sample", 1, {K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab}, "imGame16"},
    {"game 1 right passes over the sample", 1, {K::Key_Tab, K::Key_Down, K::Key_Right}, "imGame16"},
    {"game 1 shift tab as first key", 1, {K::Key_Backtab}, "imGame11"},
    {"game 1 shift tab wraps to back", 1, {K::Key_Tab, K::Key_Backtab}, "imGame1Back"},
    {"game 2 down twice", 2, {K::Key_Tab, K::Key_Right, K::Key_Down, K::Key_Down}, "imGame28"},
    {"game 2 down from the bottom row to back", 2, {K::Key_Tab, K::Key_Down, K::Key_Down, K::Key_Down}, "imGame2Back"},
    {"game 3 tiles by number", 3, {K::Key_Tab, K::Key_Tab, K::Key_Tab}, "imGame33"},
    {"game 3 back after tile 4", 3, {K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab}, "imGame3Back"},
    {"game 3 right", 3, {K::Key_Tab, K::Key_Right}, "imGame32"},
    {"game 3 no tile right of the right column", 3, {K::Key_Tab, K::Key_Right, K::Key_Right}, "imGame32"},
    {"game 3 down", 3, {K::Key_Tab, K::Key_Right, K::Key_Down}, "imGame34"},
    {"game 3 up from back", 3, {K::Key_Tab, K::Key_Backtab, K::Key_Up}, "imGame33"},
    {"game 4 change after the tiles", 4, {K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab, K::Key_Tab}, "imGame4Change"},
    {"game 4 back last", 4, {K::Key_Tab, K::Key_Backtab}, "imGame4Back"},
    {"game 4 down from tile 3 to change", 4, {K::Key_Tab, K::Key_Down, K::Key_Down}, "imGame4Change"},
    {"game 4 down from tile 4 to back", 4, {K::Key_Tab, K::Key_Right, K::Key_Down, K::Key_Down}, "imGame4Back"},
    {"game 4 left from back to change", 4, {K::Key_Tab, K::Key_Backtab, K::Key_Left}, "imGame4Change"},
};

// The picture buttons of a screen and the Game.ini key of their normal look.
std::vector<std::pair<QString, QString>> buttonsOf(int screen)
{
    if (screen == 0)
        return {{"imGame1Sel", "Game1Button"},
                {"imGame2Sel", "Game2Button"},
                {"imGame3Sel", "Game3Button"},
                {"imGame4Sel", "Game4Button"}};
    if (screen == 5)
        return {{"imYes", "YesButton"}, {"imNo", "NoButton"}};
    if (screen == kResult)
        return {{"imOk", "OkButton"}};
    std::vector<std::pair<QString, QString>> buttons = {{QStringLiteral("imGame%1Back").arg(screen), "BackButton"}};
    if (screen == 4)
        buttons.push_back({"imGame4Change", "ChangeButton"});
    return buttons;
}

class KeyboardFocusTest : public AccessTest {
protected:
    void showScreen(int screen)
    {
        writeSkin();
        showWindow();
        if (screen >= 1 && screen <= 4) {
            startPlay(screen);
        } else if (screen == 5) {
            click("imGame3Sel");
            advance(500);
        } else if (screen == kResult) {
            asEvent([&] { w().ShowGameResult(3); });
        }
        ASSERT_TRUE(errors.messages.empty());
    }
};

class FocusMoves : public KeyboardFocusTest, public ::testing::WithParamInterface<FocusCase> {};

} // namespace

TEST_P(FocusMoves, LandOnTheItemAndShowItsLookAsUnderThePointer)
{
    // The keys focus the expected item; a button shows its hovered look and
    // every other button its normal one, a tile shows the frame instead.
    const FocusCase& c = GetParam();
    showScreen(c.screen);
    EXPECT_EQ(focused(), "");
    for (Qt::Key k : c.keys)
        key(k);
    EXPECT_EQ(focused(), c.focused);
    for (const auto& [button, normalKey] : buttonsOf(c.screen)) {
        const bool hovered = button == c.focused;
        EXPECT_EQ(shown(button), normalKey + (hovered ? "Over" : "") + ".bmp") << button.toStdString();
        EXPECT_EQ(img(button).tag, hovered ? 1 : 0) << button.toStdString();
    }
    if (c.screen == 0) {
        EXPECT_EQ(img("imClose2").isVisible(), QString(c.focused) == "imClose");
    }
    const bool tile = QString(c.focused).size() == 8;
    EXPECT_EQ(framedTile(), tile ? c.focused : "");
    EXPECT_TRUE(errors.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, FocusMoves, ::testing::ValuesIn(kFocusCases), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.name);
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name.toStdString();
});

namespace {

struct KeyPressCase {
    const char* name;
    int screen;
    std::vector<Qt::Key> keys; // the last one presses
    const char* button;
    int code;
    const char* pressedLook;
    const char* after; // the screen half a second later
};

const KeyPressCase kKeyPresses[] = {
    {"enter on game 2", 0, {K::Key_Tab, K::Key_Tab, K::Key_Return}, "imGame2Sel", 2, "Game2ButtonPress.bmp", "paInfo"},
    {"space on game 4",
     0,
     {K::Key_Tab, K::Key_Backtab, K::Key_Up, K::Key_Space},
     "imGame4Sel",
     4,
     "Game4ButtonPress.bmp",
     "paInfo"},
    {"keypad enter on yes", 5, {K::Key_Tab, K::Key_Enter}, "imYes", 8, "YesButtonPress.bmp", "paGame3"},
    {"enter on no", 5, {K::Key_Tab, K::Key_Right, K::Key_Return}, "imNo", 9, "NoButtonPress.bmp", "paMenu"},
    {"enter on ok", kResult, {K::Key_Tab, K::Key_Return}, "imOk", 10, "OkButtonPress.bmp", "paMenu"},
    {"enter on back",
     3,
     {K::Key_Tab, K::Key_Backtab, K::Key_Return},
     "imGame3Back",
     6,
     "BackButtonPress.bmp",
     "paMenu"},
    {"escape on a game", 2, {K::Key_Escape}, "imGame2Back", 6, "BackButtonPress.bmp", "paMenu"},
    {"escape on the information screen", 5, {K::Key_Escape}, "imNo", 9, "NoButtonPress.bmp", "paMenu"},
    {"escape on the result screen", kResult, {K::Key_Escape}, "imOk", 10, "OkButtonPress.bmp", "paMenu"},
};

class KeyPresses : public KeyboardFocusTest, public ::testing::WithParamInterface<KeyPressCase> {};

} // namespace

TEST_P(KeyPresses, ActAsAClickOnTheFocusedButton)
{
    // The press stores the button's action code, shows its pressed look and
    // acts after the same half second as a click.
    const KeyPressCase& c = GetParam();
    showScreen(c.screen);
    const QString before = visibleScreen();
    for (Qt::Key k : c.keys)
        key(k);
    auto& press = w().timer("tmBPress");
    EXPECT_EQ(press.tag, c.code);
    EXPECT_TRUE(press.enabled());
    EXPECT_EQ(shown(c.button), c.pressedLook);
    EXPECT_EQ(img(c.button).tag, 1) << "hovered first, as the pointer does before it clicks";
    advance(499);
    EXPECT_EQ(visibleScreen(), before);
    advance(1);
    EXPECT_EQ(visibleScreen(), c.after);
    EXPECT_TRUE(errors.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, KeyPresses, ::testing::ValuesIn(kKeyPresses), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.name);
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name.toStdString();
});

TEST_F(KeyboardFocusTest, EscapeOnTheMenuDoesNothingAndCloseNeedsItsOwnPress)
{
    // A child must not end the program by accident: Escape on the menu does
    // nothing; Enter on the focused close button ends it as a click does.
    showScreen(0);
    key(Qt::Key_Escape);
    advance(1000);
    EXPECT_FALSE(w().timer("tmBPress").enabled());
    EXPECT_EQ(visibleScreen(), "paMenu");
    EXPECT_EQ(focused(), "");
    keys({Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Return});
    EXPECT_EQ(w().timer("tmBPress").tag, 5);
    EXPECT_FALSE(img("imClose3").isHidden());
    advance(500);
    EXPECT_FALSE(w().isVisible());
}

TEST_F(KeyboardFocusTest, EnterOnATileIsATileClick)
{
    // Game 3: Enter on a wrong tile changes nothing, on the odd one it counts
    // the task at once and a new board follows, as a click does.
    writeSkin(2, 3);
    showWindow();
    startPlay(3);
    const int answer = static_cast<int>(w().Answer);
    const int wrong = answer % 4 + 1;
    key(Qt::Key_Tab);
    while (focused() != tileName(3, wrong))
        key(Qt::Key_Tab);
    key(Qt::Key_Return);
    EXPECT_EQ(tasksRemaining(3), 3);
    while (focused() != tileName(3, answer))
        key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_EQ(tasksRemaining(3), 2);
    EXPECT_FALSE(w().timer("tmBPress").enabled()) << "tiles act at once";
    EXPECT_EQ(focused(), tileName(3, answer)) << "the focus stays on its tile for the next board";
}

TEST_F(KeyboardFocusTest, HeldEnterDoesNotRepeatThePress)
{
    // A key held down repeats, a mouse button does not: only the first press counts.
    writeSkin(2, 3);
    showWindow();
    startPlay(3);
    const int answer = static_cast<int>(w().Answer);
    while (focused() != tileName(3, answer))
        key(Qt::Key_Tab);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(window.get(), &repeated);
    EXPECT_EQ(tasksRemaining(3), 3);
}

TEST_F(KeyboardFocusTest, PointerAndKeysShareOneFocus)
{
    // Once keys are in use, the pointer moving onto an item moves the focus
    // there, the next key goes on from it, and the background clears it.
    showScreen(3);
    hover("imGame32");
    EXPECT_EQ(focused(), "") << "before any key the pointer alone changes nothing";
    EXPECT_EQ(framedTile(), "");
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "imGame31");
    hover("imGame34");
    EXPECT_EQ(focused(), "imGame34");
    EXPECT_EQ(framedTile(), "imGame34");
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "imGame3Back");
    hover("imGame33");
    EXPECT_EQ(framedTile(), "imGame33");
    hover("imGame3");
    EXPECT_EQ(focused(), "");
    EXPECT_EQ(framedTile(), "");
    EXPECT_EQ(shown("imGame3Back"), "BackButton.bmp");
}

TEST_F(KeyboardFocusTest, ScreenChangeClearsTheFocusAndTheFrameFollowsItsTile)
{
    // A new screen starts with nothing focused; in game 2 the frame grows
    // with a picked tile, and in game 4 it hides with the tiles.
    showScreen(2);
    key(Qt::Key_Tab);
    const QRect before = access().focusFrame().geometry();
    key(Qt::Key_Return);
    EXPECT_EQ(access().focusFrame().geometry(), before.adjusted(-8, -8, 8, 8));
    key(Qt::Key_Escape);
    advance(500);
    EXPECT_EQ(visibleScreen(), "paMenu");
    EXPECT_EQ(focused(), "");
    EXPECT_EQ(framedTile(), "");

    click("imGame4Sel");
    advance(500);
    startPlay(4);
    keys({Qt::Key_Tab, Qt::Key_Tab});
    EXPECT_EQ(framedTile(), "imGame42");
    click("imGame4Change");
    EXPECT_EQ(framedTile(), "") << "the tiles hide while the change is made";
    advance(500);
    EXPECT_EQ(framedTile(), "imGame42");
}

TEST_F(KeyboardFocusTest, FrameTakesItsColourAndWidthFromGameIni)
{
    // FocusColor is 00BBGGRR like TextColor; FocusWidth is in pixels, with a
    // default for a missing or useless value and a cap for a huge one.
    struct Row {
        const char* color;
        const char* width;
        QColor expectedColour;
        int expectedWidth;
    };
    const Row rows[] = {
        {nullptr, nullptr, QColor(255, 140, 0), 10},
        {"$00FF0000", "12", QColor(0, 0, 255), 12},
        {"255", "-3", QColor(255, 0, 0), 10},
        {"purple", "500", QColor(255, 140, 0), 40},
    };
    showScreen(3);
    for (const Row& row : rows) {
        if (row.color)
            setAccess("FocusColor", row.color);
        if (row.width)
            setAccess("FocusWidth", row.width);
        keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
        const FocusFrame& frame = access().focusFrame();
        EXPECT_EQ(frame.colour(), row.expectedColour) << row.color;
        EXPECT_EQ(frame.frameWidth(), row.expectedWidth) << row.width;
        EXPECT_EQ(frame.geometry(),
                  img(focused()).geometry().adjusted(-row.expectedWidth, -row.expectedWidth, row.expectedWidth,
                                                     row.expectedWidth));
    }
}
