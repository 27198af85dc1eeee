// Game 3, odd one out: three pictures of one category and one of another; the
// child clicks the one that does not belong.

#include "app/t_main.h"
#include "games/catalogue.h"

namespace {

const QString kMain = QStringLiteral("Main");

} // namespace

int T_Main::Game3LoadPix()
{
    const auto categoryCount = [this] {
        const int count = GetINIInteger(kMain, QStringLiteral("CategoryCount"));
        if (count < 2)
            throw CatalogueError(QStringLiteral("Odd one out needs at least 2 categories; the catalogue has %1").arg(count));
        return count;
    };
    const auto itemCount = [this](int category, int needed) {
        const int count = GetINIInteger(QStringLiteral("Category"), QStringLiteral("Category%1ItemsCount").arg(category));
        if (count < needed)
            throw CatalogueError(QStringLiteral("Odd one out needs at least %1 in every category; category %2 has %3")
                                     .arg(needed == 1 ? QStringLiteral("1 picture") : QStringLiteral("%1 pictures").arg(needed))
                                     .arg(category)
                                     .arg(count));
        return count;
    };

    const int oddTile = drawFrom(4);
    const int majority = drawFrom(categoryCount());
    int odd = 0;
    do
        odd = drawFrom(categoryCount());
    while (odd == majority);
    // Any category can be the majority one, so each needs three pictures.
    const int oddItem = drawFrom(itemCount(odd, 1));
    const int majorityItems = itemCount(majority, 3);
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

    const auto pictureFile = [this](int category, int item) {
        return GetINIString(QStringLiteral("Category%1").arg(category), QStringLiteral("Item%1File").arg(item));
    };
    int next = 0;
    for (int tile = 1; tile <= 4; ++tile) {
        auto& target = image(QStringLiteral("imGame3%1").arg(tile));
        if (tile == oddTile)
            target.loadFromFile(pictureFile(odd, oddItem));
        else
            target.loadFromFile(pictureFile(majority, items[next++]));
    }
    return oddTile;
}

void T_Main::Game3TileClick(int tile)
{
    auto& tasks = panel(QStringLiteral("paGame3"));
    if (tile == Answer) {
        tasks.tag -= 1;
        if (tasks.tag != 0)
            Answer = Game3LoadPix();
    }
    EndPlayIfDone(3);
}
