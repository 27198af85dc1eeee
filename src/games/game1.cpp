// Game 1, match the category: eight pictures of eight different categories
// around a sample; the child clicks the one whose category is the sample's.

#include "app/t_main.h"
#include "games/catalogue.h"
#include "games/catalogue_reads.h"
#include "games/shown_item.h"
#include "platform/pictures/picture_service.h"
#include "platform/load_error.h"
#include "ui/player_access.h"
#include "ui/task_count.h"

namespace {

const char* const kGame = QT_TRANSLATE_NOOP("CatalogueText", "Match the category");
constexpr int kOuterTiles = 8;
constexpr int kNamePointSize = 30;

// The outer positions 1..8 run over the tile numbers in reading order and skip
// the sample in the centre.
int tileOfOuterPosition(int position)
{
    return position <= 4 ? position : position + 1;
}

} // namespace

bool T_Main::IsNewCategory(NumberList categories, int index)
{
    for (int earlier = 1; earlier < index; ++earlier) {
        if (categories[earlier] == categories[index])
            return false;
    }
    return true;
}

void T_Main::Game1LoadTiles()
{
    // All eight categories are drawn before any item.
    for (int position = 1; position <= kOuterTiles; ++position) {
        do
            Categories[position] = drawFrom(readCategoryCount(*this, kGame, kOuterTiles));
        while (!IsNewCategory(Categories, position));
    }
    NumberList items{};
    for (int position = 1; position <= kOuterTiles; ++position)
        items[position] = drawFrom(readItemCount(*this, kGame, Categories[position]));

    QStringList files;
    for (int position = 1; position <= kOuterTiles; ++position)
        files << itemPictureFile(*this, Categories[position], items[position]);
    pictures().decodeAhead(files, image(QStringLiteral("imGame11")).size());
    for (int position = 1; position <= kOuterTiles; ++position) {
        const int category = Categories[position];
        const int item = items[position];
        auto& tile = image(QStringLiteral("imGame1%1").arg(tileOfOuterPosition(position)));
        // NOTE: the one place a picture that cannot be loaded is not reported:
        // the tile shows the item's name instead and keeps its category, so it
        // still answers a sample of that category.
        try {
            loadItemPicture(tile, files[position - 1], {category, item});
        } catch (const platform::PictureLoadError&) {
            tile.drawTextOnPicture(itemName(*this, {category, item}), kNamePointSize);
            recordShownItem(tile, {category, item});
        }
    }
}

int T_Main::Game1LoadPix()
{
    // NOTE: the sample's category comes from the eight on the board, so every
    // sample has a tile that matches it and every task can be solved.
    const int category = Categories[drawFrom(kOuterTiles)];
    const int item = drawFrom(readItemCount(*this, kGame, category));
    auto& sample = image(QStringLiteral("imGame15"));
    loadItemPicture(*this, sample, {category, item});
    access().sampleShown(sample);

    for (int position = 1; position <= kOuterTiles; ++position) {
        if (Categories[position] == category)
            return tileOfOuterPosition(position);
    }
    return 0;
}

void T_Main::imGame1Click(platform::Image* sender)
{
    auto& tasks = panel(QStringLiteral("paGame1"));
    if (sender->tag == Answer) {
        // The tile now shows the sample, which belongs to its category.
        const auto& sample = image(QStringLiteral("imGame15"));
        sender->setPicture(sample.picture());
        recordShownItem(*sender, shownItem(sample));
        tasks.tag = oneTaskLess(tasks.tag);
        if (tasks.tag != 0)
            Answer = Game1LoadPix();
    }
    EndPlayIfDone(1);
}
