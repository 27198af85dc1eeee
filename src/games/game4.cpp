// Game 4, what changed: the child looks at four pictures and presses Change;
// the tiles vanish for half a second and come back with one picture replaced
// by one from a category not on the board; the child finds that tile.

#include "app/play_journal.h"
#include "app/t_main.h"
#include "games/catalogue_reads.h"
#include "games/shown_item.h"
#include "platform/picture.h"
#include "platform/pictures/picture_service.h"
#include "rules/game_ini_keys.h"
#include "rules/verdict.h"
#include "ui/answer_feedback.h"
#include "ui/player_access.h"

using rules::kGame4Tiles;

int T_Main::Game4LoadPix()
{
    const rules::Game4Board board = drawBoard(*this, rules::drawGame4Board);
    SpareCategory = board.spare.category;
    SpareItem = board.spare.item;

    QStringList files;
    for (const CatalogueItem& item : board.tiles)
        files << itemPictureFile(*this, item.category, item.item);
    pictures().decodeAhead(files, image(QStringLiteral("imGame41")).size());
    for (int tile = 1; tile <= kGame4Tiles; ++tile)
        loadItemPictureOrName(*this, image(QStringLiteral("imGame4%1").arg(tile)), files[tile - 1],
                              board.tiles[tile - 1]);

    // NOTE: a play left with Back while the tiles were hidden for the change
    // must not begin with hidden tiles, so every new board shows them.
    for (int tile = 1; tile <= kGame4Tiles; ++tile)
        image(QStringLiteral("imGame4%1").arg(tile)).setVisible(true);
    image(QStringLiteral("imGame4Change")).setVisible(true);
    playJournal().boardShown(4, {board.changingTile});
    return board.changingTile;
}

void T_Main::Game4ChangePress(platform::Image* sender)
{
    for (int tile = 1; tile <= kGame4Tiles; ++tile)
        image(QStringLiteral("imGame4%1").arg(tile)).setVisible(false);
    sender->loadFromFile(
        GetINIString(rules::keys::kMain, rules::keys::buttonKey(QStringLiteral("Change"), rules::keys::Look::Press)));
}

void T_Main::Game4ChangeStep()
{
    auto& change = image(QStringLiteral("imGame4Change"));
    change.tag = 0;
    change.loadFromFile(GetINIString(rules::keys::kMain, rules::keys::buttonKey(QStringLiteral("Change"))));
    // Hiding the Change button is what lets tile clicks count.
    change.setVisible(false);
    const int changingTile = static_cast<int>(Answer);
    loadItemPictureOrName(*this, image(QStringLiteral("imGame4%1").arg(changingTile)),
                          itemPictureFile(*this, SpareCategory, SpareItem), {SpareCategory, SpareItem});
    for (int tile = 1; tile <= kGame4Tiles; ++tile)
        image(QStringLiteral("imGame4%1").arg(tile)).setVisible(true);
    playJournal().boardChanged();
}

void T_Main::Game4TileClick(int tile)
{
    auto& tasks = panel(QStringLiteral("paGame4"));
    playJournal().tileChosen(tile);
    auto& chosen = image(QStringLiteral("imGame4%1").arg(tile));
    access().tileChosen(chosen);
    feedback().answered(chosen, tile == Answer);
    if (tile == Answer) {
        tasks.tag = rules::oneTaskLess(tasks.tag);
        image(QStringLiteral("imGame4Change")).setVisible(true);
        if (tasks.tag != 0)
            Answer = Game4LoadPix();
    }
    EndPlayIfDone(4);
}
