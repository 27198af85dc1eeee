#pragma once

#include <QString>
#include <cstdio>

namespace platform {

// Writes text to a terminal or a pipe as UTF-8, whatever the locale says, so
// Russian messages reach scripts and terminals intact.
void printText(FILE* stream, const QString& text);

} // namespace platform
