/*
 * Adds one process-wide entry to Qt's font substitution table.
 */
#include "platform/skin_fonts.h"

#include <QFont>

namespace platform {

void substituteSkinFonts()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comfortaa"));
}

} // namespace platform
