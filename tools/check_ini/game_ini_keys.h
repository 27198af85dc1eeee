#pragma once

#include "finding.h"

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
    QString consequence; // finishes the sentence "... is missing: <consequence>"
};

// The 38 keys of [Main] and the 4 keys of each of [Game1]..[Game4].
const std::vector<ReadKey>& fixedKeys();

// The keys of [Access], for playing without a mouse. Each is optional: a
// missing one leaves the game as it plays with the pointer.
const std::vector<ReadKey>& accessKeys();

// The keys of the catalogue are composed from numbers.
QString itemsCountKey(int category);
QString categorySection(int category);
QString itemFileKey(int item);
QString itemNameKey(int item);

} // namespace check_ini
