// The frame every game shares: the start of a play, the seconds counter, the
// end rule and the result screen.

#include "app/play_journal.h"
#include "app/t_main.h"
#include "rules/game_ini_keys.h"
#include "rules/screens.h"
#include "rules/screen_layout.h"
#include "rules/verdict.h"

namespace keys = rules::keys;

void T_Main::StartPlay()
{
    const int game = panel(QStringLiteral("paInfo")).tag;
    if (game < 1 || game > 4)
        return;
    playJournal().playLeft();
    LayOutTiles(game);
    panel(QStringLiteral("paGame%1").arg(game)).tag = GetINIInteger(keys::gameSection(game), keys::kRepeat);
    Seconds = 0;
    switch (game) {
    case 1:
        Game1LoadTiles();
        Answer = Game1LoadPix();
        break;
    case 2:
        PickTurn = 1;
        Pick1 = 0;
        Pick2 = 0;
        Answer = Game2LoadPix();
        break;
    case 3:
        Answer = Game3LoadPix();
        break;
    case 4:
        Answer = Game4LoadPix();
        break;
    }
    // NOTE: if a play was left with Back, tmMain is still running and keeps its
    // period, so the first second of this play can be short.
    timer(QStringLiteral("tmMain")).setEnabled(true);
    ShowPanel(game);
    playJournal().playStarted(game);
}

void T_Main::LayOutTiles(int game)
{
    // The tiles stand above the Back button at the height its preparation is
    // about to give it, so the first play of a game looks like every later one.
    const QSize window = panel(QStringLiteral("paMenu")).size();
    const int boardWidth = panel(QStringLiteral("paGame%1").arg(game)).width();
    const std::vector<QRect> tiles = rules::tileLayout(game, window, boardWidth);
    for (int number = 1; number <= static_cast<int>(tiles.size()); ++number)
        image(QStringLiteral("imGame%1%2").arg(game).arg(number)).setGeometry(tiles[number - 1]);
}

QSize T_Main::largestTileSize() const
{
    const int side = rules::largestTileSide(panel(QStringLiteral("paMenu")).size());
    return QSize(side, side);
}

void T_Main::TimerAction(platform::Timer*)
{
    Seconds += 1;
}

void T_Main::EndPlayIfDone(int game)
{
    if (panel(QStringLiteral("paGame%1").arg(game)).tag == 0) {
        timer(QStringLiteral("tmMain")).setEnabled(false);
        ShowGameResult(game);
    }
}

void T_Main::ShowGameResult(int game)
{
    const int limit1 = GetINIInteger(keys::gameSection(game), keys::kTime1);
    const int limit2 = GetINIInteger(keys::gameSection(game), keys::kTime2);
    image(QStringLiteral("imYes")).setVisible(false);
    image(QStringLiteral("imNo")).setVisible(false);
    image(QStringLiteral("imOk")).setVisible(true);

    const int verdict = rules::verdict(Seconds, limit1, limit2);
    label(QStringLiteral("laResult"))
        .setText(rules::resultText(Seconds, GetINIString(keys::kMain, keys::resultKey(verdict))));
    playJournal().playEnded(label(QStringLiteral("laResult")).text(), Seconds);
    ShowPanel(rules::kInformationScreen);
}
