// Game 2, find the pair: nine tiles, two of them showing the same picture. The
// two most recent picks are shown enlarged; picking the pair solves the board
// and half a second later a new one comes.

#include "app/play_journal.h"
#include "app/t_main.h"
#include "games/catalogue.h"
#include "games/catalogue_reads.h"
#include "games/shown_item.h"
#include "platform/picture.h"
#include "platform/pictures/picture_service.h"
#include "rules/screens.h"
#include "rules/verdict.h"
#include "ui/answer_feedback.h"
#include "ui/player_access.h"

using platform::setHeight;
using platform::setLeft;
using platform::setTop;
using platform::setWidth;

namespace {

constexpr int kPickGrowth = 8;

// Grows a tile by `pixels` on every side, or shrinks it for a negative value,
// setting top, left, height and width in that order.
void growTile(platform::Image& tile, int pixels)
{
    setTop(tile, tile.y() - pixels);
    setLeft(tile, tile.x() - pixels);
    setHeight(tile, tile.height() + 2 * pixels);
    setWidth(tile, tile.width() + 2 * pixels);
}

// The two tiles of the pair its code names.
QList<int> pairTiles(double code)
{
    for (int first = 1; first <= rules::kGame2Tiles; ++first) {
        for (int second = 1; second <= rules::kGame2Tiles; ++second) {
            if (rules::pairCode(first, second) == code)
                return {first, second};
        }
    }
    return {};
}

} // namespace

bool T_Main::IsNewPicture(const NumberList& categories, const NumberList& items, int index)
{
    return rules::isNewPicture(categories, items, index);
}

double T_Main::Game2LoadPix()
{
    pairBoardCounted_ = false;
    const rules::Game2Board board = drawBoard(*this, rules::drawGame2Board);

    QStringList files;
    for (const CatalogueItem& item : board.tiles)
        files << itemPictureFile(*this, item.category, item.item);
    pictures().decodeAhead(files, image(QStringLiteral("imGame21")).size());
    for (int tile = 1; tile <= rules::kGame2Tiles; ++tile)
        loadItemPictureOrName(*this, image(QStringLiteral("imGame2%1").arg(tile)), files[tile - 1],
                              board.tiles[tile - 1]);
    playJournal().boardShown(2, pairTiles(board.answer));
    return board.answer;
}

void T_Main::Game2TileClick(int tile)
{
    playJournal().tileChosen(tile);
    const auto tileImage = [this](int number) -> platform::Image& {
        return image(QStringLiteral("imGame2%1").arg(number));
    };
    access().tileChosen(tileImage(tile));
    // The two slots are filled in turn, so they hold the two latest picks.
    int& slot = PickTurn == 1 ? Pick1 : Pick2;
    if (slot != 0)
        growTile(tileImage(slot), -kPickGrowth);
    slot = tile;
    PickTurn = PickTurn == 1 ? 2 : 1;
    growTile(tileImage(slot), kPickGrowth);

    auto& tasks = panel(QStringLiteral("paGame2"));
    const bool pairPicked = Answer == rules::pairCode(Pick1, Pick2) || Answer == rules::pairCode(Pick2, Pick1);
    // NOTE: a board counts once. Until the new board comes half a second later,
    // a click can pick the same pair again; it must not count another task.
    // The second pick of a turn answers: a pair, or two that do not match.
    if (pairPicked && !pairBoardCounted_)
        feedback().answered(tileImage(tile), true);
    else if (!pairPicked && PickTurn == 1 && Pick1 != Pick2)
        feedback().answered(tileImage(tile), false);
    if (pairPicked && !pairBoardCounted_) {
        pairBoardCounted_ = true;
        // The task is kept now: a game closed in the half second before the
        // next board loses nothing.
        playJournal().boardSolved();
        tasks.tag = rules::oneTaskLess(tasks.tag);
        auto& pressTimer = timer(QStringLiteral("tmBPress"));
        pressTimer.tag = rules::kPairSolved;
        pressTimer.setEnabled(true);
    }
    EndPlayIfDone(2);
}

void T_Main::Game2PairStep()
{
    if (Pick1 != 0)
        growTile(image(QStringLiteral("imGame2%1").arg(Pick1)), -kPickGrowth);
    if (Pick2 != 0)
        growTile(image(QStringLiteral("imGame2%1").arg(Pick2)), -kPickGrowth);
    Pick1 = 0;
    Pick2 = 0;
    if (panel(QStringLiteral("paGame2")).tag != 0)
        Answer = Game2LoadPix();
}
