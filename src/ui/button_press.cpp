// Presses of picture buttons. A press shows the pressed look at once and
// stores an action code in tmBPress; the action follows when the timer fires
// half a second later. A second press meanwhile replaces the code without
// restarting the timer, so the last press wins and nothing runs twice.

#include "app/play_journal.h"
#include "app/t_main.h"
#include "rules/game_ini_keys.h"
#include "rules/screens.h"

namespace {

using namespace rules; // the action codes
using rules::keys::kMain;

// "imGame" plus a game digit is seven characters, so a size of eight leaves exactly one for the
// tile: imGame25 is a tile of game 2, while imGame2Sel and imGame2Back are too long to match.
bool isTileOf(const QString& name, int game)
{
    return name.size() == 8 && name.startsWith(QStringLiteral("imGame%1").arg(game));
}

} // namespace

void T_Main::pressButton(int code, const std::function<void()>& showPressedLook)
{
    auto& pressTimer = timer(QStringLiteral("tmBPress"));
    // The code is stored before the timer is enabled, so ButtonAction finds the latest press in
    // tag whichever press armed the timer.
    pressTimer.tag = code;
    showPressedLook();
    pressTimer.setEnabled(true);
}

void T_Main::ButtonClick(platform::Image* sender)
{
    const QString name = sender->objectName();
    // Cuts off "imGame" and the game digit, so imGame4Back gives "Back". A name as short as imYes
    // gives an empty string, which matches neither suffix below.
    const QString suffix = name.mid(7, 20);
    // Capturing by reference holds here because pressButton runs the look before it returns and
    // keeps no copy of it.
    const auto pressWithLook = [&](int code, const char* key) {
        pressButton(code, [&] { sender->loadFromFile(GetINIString(kMain, QLatin1String(key))); });
    };

    if (name == QLatin1String("imYes"))
        pressWithLook(kStartPlay, "YesButtonPress");
    if (name == QLatin1String("imNo"))
        pressWithLook(kNo, "NoButtonPress");
    if (name == QLatin1String("imOk"))
        pressWithLook(kOk, "OkButtonPress");
    if (name == QLatin1String("imGame1Sel"))
        pressWithLook(1, "Game1ButtonPress");
    if (name == QLatin1String("imGame2Sel"))
        pressWithLook(2, "Game2ButtonPress");
    // Tiles skip pressButton: the game's handler runs within the click itself, and the tile's tag
    // tells it which one was chosen.
    if (isTileOf(name, 2))
        Game2TileClick(sender->tag);
    if (name == QLatin1String("imGame3Sel"))
        pressWithLook(3, "Game3ButtonPress");
    if (isTileOf(name, 3))
        Game3TileClick(sender->tag);
    if (name == QLatin1String("imGame4Sel"))
        pressWithLook(4, "Game4ButtonPress");
    // While the Change image is not hidden, clicks on the tiles of game 4 are ignored.
    if (isTileOf(name, 4) && image(QStringLiteral("imGame4Change")).isHidden())
        Game4TileClick(sender->tag);
    if (name == QLatin1String("imClose2"))
        pressButton(kClose, [this] { ShowButtonState(QStringLiteral("Close"), 2); });
    if (suffix == QLatin1String("Back"))
        pressWithLook(kBack, "BackButtonPress");
    if (suffix == QLatin1String("Change"))
        pressButton(kChange, [&] { Game4ChangePress(sender); });
}

void T_Main::ButtonAction(platform::Timer*)
{
    auto& pressTimer = timer(QStringLiteral("tmBPress"));
    // Stopping first makes the timer fire once per press. The code is then copied, so a press
    // arriving during an action cannot alter the tests below.
    pressTimer.setEnabled(false);
    const int code = pressTimer.tag;

    if (code >= kInfoGame1 && code <= kInfoGame4)
        showInformationScreen(code);
    if (code == kClose)
        close();
    if (code == kBack)
        playJournal().playLeft();
    if (code == kBack || code == kNo || code == kOk)
        ShowPanel(kMenuScreen); // NOTE: Back leaves the seconds counter running, unseen.
    if (code == kChange)
        Game4ChangeStep();
    if (code == kStartPlay)
        StartPlay();
    if (code == kPairSolved)
        Game2PairStep();
}

void T_Main::showInformationScreen(int game)
{
    image(QStringLiteral("imYes")).setVisible(true);
    image(QStringLiteral("imNo")).setVisible(true);
    image(QStringLiteral("imOk")).setVisible(false);
    // StartPlay reads the game back from this tag once Yes is pressed; nothing else carries the
    // choice from the menu to the play.
    panel(QStringLiteral("paInfo")).tag = game;
    image(QStringLiteral("imGame"))
        .loadFromFile(GetINIString(kMain, keys::buttonKey(QStringLiteral("Game%1").arg(game))));
    label(QStringLiteral("laResult")).setText(GetINIString(keys::gameSection(game), keys::kInfo));
    // Shown last, because showing the panel can make SpokenTexts read laResult aloud, and the text
    // must be in place by then.
    ShowPanel(kInformationScreen);
}
