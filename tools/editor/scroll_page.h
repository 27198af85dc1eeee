#pragma once

class QWidget;

namespace editor {

// Fills `page` with `content` in a frameless scroll area, as the settings
// and skin pages show more than a small window holds.
void fillWithScrolling(QWidget* page, QWidget* content);

} // namespace editor
