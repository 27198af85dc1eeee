#pragma once

#include "platform/load_error.h"

#include <QCoreApplication>

// The translation context of the games' own messages (CatalogueText::tr). The
// game names in them are marked with QT_TRANSLATE_NOOP in this context and
// translated when a message is made.
struct CatalogueText {
    Q_DECLARE_TR_FUNCTIONS(CatalogueText)
};

// The catalogue in Game.ini cannot give a board for a game (too few categories
// or items). Reported like a picture that cannot be loaded, instead of drawing
// numbers for ever.
class CatalogueError : public platform::LoadError {
public:
    using LoadError::LoadError;
};
