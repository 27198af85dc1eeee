#pragma once

#include "platform/ini_file.h"

#include <QString>
#include <optional>

namespace check_ini {

// The lookups of the game's INI reader, returning where a value comes from so
// that findings can name its line.

// The first section of a name (the only one the game searches), or nullptr.
const platform::ini::Section* firstSection(const platform::ini::Document& ini, const QString& name);

// The entry the game reads for section/key, or nullptr when it reads nothing.
const platform::ini::Entry* readEntry(const platform::ini::Document& ini, const QString& section, const QString& key);

// The integer the game reads for a value: 0 when it does not convert.
int integerOf(const std::optional<QString>& value);

bool sameName(const QString& a, const QString& b);

} // namespace check_ini
