// Game 1, match the category: eight pictures of eight different categories
// around a sample; the child clicks the one whose category is the sample's.

#include "app/play_journal.h"
#include "app/t_main.h"
#include "games/catalogue.h"
#include "games/catalogue_reads.h"
#include "games/shown_item.h"
#include "platform/pictures/picture_service.h"
#include "platform/load_error.h"
#include "rules/verdict.h"
#include "ui/answer_feedback.h"
#include "ui/player_access.h"

using rules::kGame1OuterTiles;
using rules::tileOfOuterPosition;

namespace {

constexpr int kNamePointSize = 30;

} // namespace

bool T_Main::IsNewCategory(NumberList categories, int index)
{
    return rules::isNewCategory(categories, index);
}

void T_Main::Game1LoadTiles()
{
    const rules::Game1Tiles board = drawBoard(*this, rules::drawGame1Tiles);
    Categories = board.categories;
    const NumberList& items = board.items;

    QStringList files;
    for (int position = 1; position <= kGame1OuterTiles; ++position)
        files << itemPictureFile(*this, Categories[position], items[position]);
    pictures().decodeAhead(files, image(QStringLiteral("imGame11")).size());
    for (int position = 1; position <= kGame1OuterTiles; ++position) {
        const int category = Categories[position];
        const int item = items[position];
        auto& tile = image(QStringLiteral("imGame1%1").arg(tileOfOuterPosition(position)));
        // NOTE: the one place a picture that cannot be loaded is not reported:
        // the tile shows the item's name instead and keeps its category, so it
        // still answers a sample of that category; also when a metafile drawn
        // elsewhere fails after the board is shown.
        const auto showName = [this, &tile, category, item] {
            tile.drawTextOnPicture(itemName(*this, {category, item}), kNamePointSize);
            recordShownItem(tile, {category, item});
        };
        try {
            loadItemPicture(tile, files[position - 1], {category, item}, showName);
        } catch (const platform::PictureLoadError&) {
            showName();
        }
    }
}

int T_Main::Game1LoadPix()
{
    std::array<CatalogueItem, kGame1OuterTiles + 1> shown {};
    for (int position = 1; position <= kGame1OuterTiles; ++position)
        shown[position] = shownItem(image(QStringLiteral("imGame1%1").arg(tileOfOuterPosition(position))));
    const rules::Game1Sample drawn = drawBoard(*this, [&](const rules::IniSource& ini, rules::RandomSource& random) {
        return rules::drawGame1Sample(Categories, shown, ini, random);
    });
    auto& sample = image(QStringLiteral("imGame15"));
    loadItemPictureOrName(*this, sample, itemPictureFile(*this, drawn.item.category, drawn.item.item), drawn.item);
    access().sampleShown(sample);
    playJournal().boardShown(1, {drawn.answerTile});
    return drawn.answerTile;
}

void T_Main::imGame1Click(platform::Image* sender)
{
    auto& tasks = panel(QStringLiteral("paGame1"));
    playJournal().tileChosen(sender->tag);
    access().tileChosen(*sender);
    feedback().answered(*sender, sender->tag == Answer);
    if (sender->tag == Answer) {
        // The tile now shows the sample, which belongs to its category.
        const auto& sample = image(QStringLiteral("imGame15"));
        sender->setPicture(sample.picture());
        recordShownItem(*sender, shownItem(sample));
        tasks.tag = rules::oneTaskLess(tasks.tag);
        if (tasks.tag != 0)
            Answer = Game1LoadPix();
    }
    EndPlayIfDone(1);
}
