// Game 2, find the pair: nine tiles, two of them showing the same picture. The
// two most recent picks are shown enlarged; picking the pair solves the board
// and half a second later a new one comes.

#include "app/t_main.h"
#include "games/catalogue.h"
#include "games/catalogue_reads.h"
#include "games/shown_item.h"
#include "platform/pictures/picture_service.h"
#include "ui/task_count.h"

using platform::setHeight;
using platform::setLeft;
using platform::setTop;
using platform::setWidth;

namespace {

const char* const kGame = QT_TRANSLATE_NOOP("CatalogueText", "Find the pair");
constexpr int kTiles = 9;
constexpr int kPictures = 8; // seven single pictures and the pair's
constexpr int kPickGrowth = 8;
constexpr int kPairSolvedCode = 11;

// The code of a pair of tiles: the first tile number, with the second one as
// the tenths. NOTE: the board's code and the picks' codes are compared for
// exact equality, so they must all come from this one computation.
double pairCode(int firstTile, int secondTile)
{
    return firstTile + secondTile / 10.0;
}

// How often the board's category list holds the category of picture k among
// pictures 1..k; the category needs at least that many pictures.
int timesDrawnSoFar(const NumberList& categories, int k)
{
    int times = 0;
    for (int j = 1; j <= k; ++j)
        times += categories[j] == categories[k] ? 1 : 0;
    return times;
}

// Grows a tile by `pixels` on every side, or shrinks it for a negative value,
// setting top, left, height and width in that order.
void growTile(platform::Image& tile, int pixels)
{
    setTop(tile, tile.y() - pixels);
    setLeft(tile, tile.x() - pixels);
    setHeight(tile, tile.height() + 2 * pixels);
    setWidth(tile, tile.width() + 2 * pixels);
}

} // namespace

bool T_Main::IsNewPicture(const NumberList& categories, const NumberList& items, int index)
{
    for (int earlier = 1; earlier < index; ++earlier) {
        if (categories[earlier] == categories[index] && items[earlier] == items[index])
            return false;
    }
    return true;
}

double T_Main::Game2LoadPix()
{
    pairBoardCounted_ = false;
    const int firstPairTile = drawFrom(kTiles);
    int secondPairTile = 0;
    do
        secondPairTile = drawFrom(kTiles);
    while (secondPairTile == firstPairTile);

    // Categories may repeat on a board; the pictures may not.
    NumberList categories{};
    NumberList items{};
    for (int k = 1; k <= kPictures; ++k)
        categories[k] = drawFrom(readCategoryCount(*this, kGame, 1));
    for (int k = 1; k <= kPictures; ++k) {
        const int needed = timesDrawnSoFar(categories, k);
        do {
            const int count = GetINIInteger(QStringLiteral("Category"), QStringLiteral("Category%1ItemsCount").arg(categories[k]));
            if (count < needed) {
                throw CatalogueError(CatalogueText::tr("%1 needs at least %n pictures in category %2, drawn %n "
                                                       "times on this board; it has %3",
                                                       "", needed)
                                         .arg(CatalogueText::tr(kGame))
                                         .arg(categories[k])
                                         .arg(count));
            }
            items[k] = drawFrom(count);
        } while (!IsNewPicture(categories, items, k));
    }

    // The pair shows the last picture; the other seven follow in tile order.
    int next = 1;
    QStringList files;
    std::vector<CatalogueItem> shown;
    for (int tile = 1; tile <= kTiles; ++tile) {
        const bool inPair = tile == firstPairTile || tile == secondPairTile;
        const int picture = inPair ? kPictures : next++;
        shown.push_back({categories[picture], items[picture]});
        files << itemPictureFile(*this, categories[picture], items[picture]);
    }
    pictures().decodeAhead(files, image(QStringLiteral("imGame21")).size());
    for (int tile = 1; tile <= kTiles; ++tile)
        loadItemPicture(image(QStringLiteral("imGame2%1").arg(tile)), files[tile - 1], shown[tile - 1]);
    return pairCode(firstPairTile, secondPairTile);
}

void T_Main::Game2TileClick(int tile)
{
    const auto tileImage = [this](int number) -> platform::Image& {
        return image(QStringLiteral("imGame2%1").arg(number));
    };
    // The two slots are filled in turn, so they hold the two latest picks.
    int& slot = PickTurn == 1 ? Pick1 : Pick2;
    if (slot != 0)
        growTile(tileImage(slot), -kPickGrowth);
    slot = tile;
    PickTurn = PickTurn == 1 ? 2 : 1;
    growTile(tileImage(slot), kPickGrowth);

    auto& tasks = panel(QStringLiteral("paGame2"));
    const bool pairPicked = Answer == pairCode(Pick1, Pick2) || Answer == pairCode(Pick2, Pick1);
    // NOTE: a board counts once. Until the new board comes half a second later,
    // a click can pick the same pair again; it must not count another task.
    if (pairPicked && !pairBoardCounted_) {
        pairBoardCounted_ = true;
        tasks.tag = oneTaskLess(tasks.tag);
        auto& pressTimer = timer(QStringLiteral("tmBPress"));
        pressTimer.tag = kPairSolvedCode;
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
