#pragma once

#include "platform/load_error.h"

// The catalogue in Game.ini cannot give a board for a game (too few categories
// or items). Reported like a picture that cannot be loaded, instead of drawing
// numbers for ever.
class CatalogueError : public platform::LoadError {
public:
    using LoadError::LoadError;
};
