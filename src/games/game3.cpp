// Game 3, odd one out: three pictures of one category and one of another; the
// child clicks the one that does not belong.

#include "app/play_journal.h"
#include "app/t_main.h"
#include "games/catalogue.h"
#include "games/catalogue_reads.h"
#include "games/shown_item.h"
#include "platform/picture.h"
#include "platform/pictures/picture_service.h"
#include "rules/verdict.h"
#include "ui/answer_feedback.h"
#include "ui/player_access.h"

// Entry n-1 of the drawn board goes on tile n, so the returned odd tile number can be compared
// directly with a clicked tile. A catalogue too small for the draw throws CatalogueError before
// any tile is touched.
int T_Main::Game3LoadPix()
{
    const rules::Game3Board board = drawBoard(*this, rules::drawGame3Board);

    QStringList files;
    for (const CatalogueItem& item : board.tiles)
        files << itemPictureFile(*this, item.category, item.item);
    pictures().decodeAhead(files, image(QStringLiteral("imGame31")).size());
    for (int tile = 1; tile <= rules::kGame3Tiles; ++tile)
        loadItemPictureOrName(*this, image(QStringLiteral("imGame3%1").arg(tile)), files[tile - 1],
                              board.tiles[tile - 1]);
    playJournal().boardShown(3, {board.oddTile});
    return board.oddTile;
}

void T_Main::Game3TileClick(int tile)
{
    auto& tasks = panel(QStringLiteral("paGame3"));
    // Recorded before the answer is judged: a right choice draws the next board, and its
    // boardShown would otherwise reach the journal ahead of this click.
    playJournal().tileChosen(tile);
    auto& chosen = image(QStringLiteral("imGame3%1").arg(tile));
    access().tileChosen(chosen);
    feedback().answered(chosen, tile == Answer);
    // A wrong choice leaves board and count alone, so the child can pick again.
    if (tile == Answer) {
        tasks.tag = rules::oneTaskLess(tasks.tag);
        if (tasks.tag != 0)
            Answer = Game3LoadPix();
    }
    EndPlayIfDone(3);
}
