// Game 3, odd one out: three pictures of one category and one of another; the
// child clicks the one that does not belong.

#include "app/t_main.h"
#include "games/catalogue.h"
#include "games/catalogue_reads.h"
#include "games/shown_item.h"
#include "platform/pictures/picture_service.h"
#include "ui/task_count.h"

int T_Main::Game3LoadPix()
{
    const char* const game = QT_TRANSLATE_NOOP("CatalogueText", "Odd one out");
    const int oddTile = drawFrom(4);
    const int majority = drawFrom(readCategoryCount(*this, game, 2));
    int odd = 0;
    do
        odd = drawFrom(readCategoryCount(*this, game, 2));
    while (odd == majority);
    const int oddItem = drawFrom(readItemCount(*this, game, odd));
    // Any category can be the majority one, so each needs three pictures.
    const int majorityItems = GetINIInteger(QStringLiteral("Category"), QStringLiteral("Category%1ItemsCount").arg(majority));
    if (majorityItems < 3)
        throw CatalogueError(CatalogueText::tr("%1 needs at least 3 pictures in every category; category %2 has %3")
                                 .arg(CatalogueText::tr(game))
                                 .arg(majority)
                                 .arg(majorityItems));
    int items[3] = {};
    for (int k = 0; k < 3; ++k) {
        bool repeated = false;
        do {
            items[k] = drawFrom(majorityItems);
            repeated = false;
            for (int j = 0; j < k; ++j)
                repeated = repeated || items[j] == items[k];
        } while (repeated);
    }

    int next = 0;
    QStringList files;
    std::vector<CatalogueItem> shown;
    for (int tile = 1; tile <= 4; ++tile) {
        shown.push_back(tile == oddTile ? CatalogueItem{odd, oddItem} : CatalogueItem{majority, items[next++]});
        files << itemPictureFile(*this, shown.back().category, shown.back().item);
    }
    pictures().decodeAhead(files, image(QStringLiteral("imGame31")).size());
    for (int tile = 1; tile <= 4; ++tile)
        loadItemPicture(image(QStringLiteral("imGame3%1").arg(tile)), files[tile - 1], shown[tile - 1]);
    return oddTile;
}

void T_Main::Game3TileClick(int tile)
{
    auto& tasks = panel(QStringLiteral("paGame3"));
    if (tile == Answer) {
        tasks.tag = oneTaskLess(tasks.tag);
        if (tasks.tag != 0)
            Answer = Game3LoadPix();
    }
    EndPlayIfDone(3);
}
