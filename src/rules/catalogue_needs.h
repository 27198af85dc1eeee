#pragma once

#include "rules/game_sources.h"

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace rules {

// The translation context of the games' own messages about the catalogue. The
// game names in them are marked with QT_TRANSLATE_NOOP in this context and
// translated when a message is made.
struct CatalogueText {
    Q_DECLARE_TR_FUNCTIONS(CatalogueText)
};

// What a game needs of the catalogue to draw its boards; the games check it as
// they draw, the checker and the editor before anyone plays.
struct GameNeeds {
    int game;
    const char* name; // marked for translation in the CatalogueText context
    int categories; // CategoryCount at least
    int itemsInEveryCategory; // any category may be drawn for the part that needs these
    // Game 2 draws the categories of a board's pictures independently, so a
    // category needs as many items as it is drawn on one board.
    int picturesDrawnIndependently;
};

const GameNeeds& gameNeeds(int game); // game 1 to 4

// The chance that a board of find the pair draws one category more often
// than its `items` pictures, when the catalogue has `categoryCount`
// categories: the share of boards that show an error message instead.
double pairBoardShortageChance(int categoryCount, int items);

// The catalogue cannot give the board being drawn (too few categories or
// items). Thrown before a draw could repeat for ever; the message names the
// game and what it needs.
class CatalogueShortage : public std::runtime_error {
public:
    explicit CatalogueShortage(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// CategoryCount of section Main, read afresh; throws when it is below what
// `game` needs.
int readCategoryCount(const IniSource& ini, int game);
// Category{C}ItemsCount of section Category, read afresh; throws when the
// category has no pictures, since an item cannot be drawn from it.
int readItemCount(const IniSource& ini, int game, int category);

} // namespace rules
