// Game 4, what changed: the child looks at four pictures and presses Change;
// the tiles vanish for half a second and come back with one picture replaced
// by one from a category not on the board; the child finds that tile.

#include "app/t_main.h"
#include "games/catalogue_reads.h"
#include "games/shown_item.h"
#include "platform/pictures/picture_service.h"
#include "ui/task_count.h"

namespace {

const char* const kGame = QT_TRANSLATE_NOOP("CatalogueText", "What changed");
const QString kMain = QStringLiteral("Main");
constexpr int kTiles = 4;
// Four categories on the board and a fifth for the replacement.
constexpr int kCategoriesNeeded = kTiles + 1;

} // namespace

int T_Main::Game4LoadPix()
{
    const int changingTile = drawFrom(kTiles);

    // Entry 5 of the list is the replacement's category; all five differ.
    NumberList categories{};
    for (int k = 1; k <= kCategoriesNeeded; ++k) {
        bool repeated = false;
        do {
            categories[k] = drawFrom(readCategoryCount(*this, kGame, kCategoriesNeeded));
            repeated = false;
            for (int earlier = 1; earlier < k; ++earlier)
                repeated = repeated || categories[earlier] == categories[k];
        } while (repeated);
    }
    SpareCategory = categories[kCategoriesNeeded];

    NumberList items{};
    for (int tile = 1; tile <= kTiles; ++tile)
        items[tile] = drawFrom(readItemCount(*this, kGame, categories[tile]));
    SpareItem = drawFrom(readItemCount(*this, kGame, SpareCategory));

    QStringList files;
    for (int tile = 1; tile <= kTiles; ++tile)
        files << itemPictureFile(*this, categories[tile], items[tile]);
    pictures().decodeAhead(files, image(QStringLiteral("imGame41")).size());
    for (int tile = 1; tile <= kTiles; ++tile)
        loadItemPicture(image(QStringLiteral("imGame4%1").arg(tile)), files[tile - 1], {categories[tile], items[tile]});

    // NOTE: a play left with Back while the tiles were hidden for the change
    // must not begin with hidden tiles, so every new board shows them.
    for (int tile = 1; tile <= kTiles; ++tile)
        image(QStringLiteral("imGame4%1").arg(tile)).setVisible(true);
    image(QStringLiteral("imGame4Change")).setVisible(true);
    return changingTile;
}

void T_Main::Game4ChangePress(platform::Image* sender)
{
    for (int tile = 1; tile <= kTiles; ++tile)
        image(QStringLiteral("imGame4%1").arg(tile)).setVisible(false);
    sender->loadFromFile(GetINIString(kMain, QStringLiteral("ChangeButtonPress")));
}

void T_Main::Game4ChangeStep()
{
    auto& change = image(QStringLiteral("imGame4Change"));
    change.tag = 0;
    change.loadFromFile(GetINIString(kMain, QStringLiteral("ChangeButton")));
    // Hiding the Change button is what lets tile clicks count.
    change.setVisible(false);
    const int changingTile = static_cast<int>(Answer);
    loadItemPicture(*this, image(QStringLiteral("imGame4%1").arg(changingTile)), {SpareCategory, SpareItem});
    for (int tile = 1; tile <= kTiles; ++tile)
        image(QStringLiteral("imGame4%1").arg(tile)).setVisible(true);
}

void T_Main::Game4TileClick(int tile)
{
    auto& tasks = panel(QStringLiteral("paGame4"));
    if (tile == Answer) {
        tasks.tag = oneTaskLess(tasks.tag);
        image(QStringLiteral("imGame4Change")).setVisible(true);
        if (tasks.tag != 0)
            Answer = Game4LoadPix();
    }
    EndPlayIfDone(4);
}
