#pragma once

#include <QImage>
#include <QString>

namespace make_demo {

class IniDocument;

// Draws the normal, hovered and pressed looks of all ten buttons into
// Pictures/Buttons and adds their thirty keys to the current section of Game.ini.
void writeButtonLooks(const QImage& background, const QString& demoFolder, IniDocument& ini);

} // namespace make_demo
