/*
 * Wraps a widget in a frameless scroll area that fills the page through a layout without margins.
 */
#include "scroll_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace editor {

void fillWithScrolling(QWidget* page, QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    // Without this the content would keep its own size instead of following the page's width.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

} // namespace editor
