#pragma once

#include "finding.h"
#include "rules/game_ini_keys.h"

#include <QString>
#include <vector>

namespace check_ini {

enum class ValueKind { Picture, Text, Integer };

// A key with a fixed name that the game reads, and what the player sees when
// it is missing or empty.
struct ReadKey {
    QString section;
    QString key;
    ValueKind kind;
    Severity whenMissing;
    // What the player meets, marked for translation in the CheckerText
    // context; consequenceOf() gives the text.
    const char* consequence;
    const char* screens = nullptr; // a button's screens, filled into the consequence
};

// The 38 keys of [Main] and the 4 keys of each of [Game1]..[Game4].
const std::vector<ReadKey>& fixedKeys();

// The keys of [Access], for playing without a mouse, and [Main] FullScreen.
// Each is optional: a missing one leaves the game as it plays without it.
const std::vector<ReadKey>& accessKeys();

// Optional keys of the games' sections and the click sounds; a missing one leaves the game as it
// plays without it.
const std::vector<ReadKey>& optionalGameKeys();

// What the player meets when the key is missing or empty, in the user's
// language; it finishes the sentence "missing: ...".
QString consequenceOf(const ReadKey& key);

// The keys of the catalogue are composed from numbers.
using rules::keys::categorySection;
using rules::keys::itemFileKey;
using rules::keys::itemNameKey;
using rules::keys::itemsCountKey;

} // namespace check_ini
