#include "message_bar.h"

namespace editor {

constexpr int kShownMs = 12000;

MessageBar::MessageBar(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("messageBar"));
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setStyleSheet(QStringLiteral("QLabel { background: #fbe3d6; color: #5a1a00; border: 1px solid #e0a080; "
                                 "border-radius: 4px; padding: 6px; }"));
    hide_.setSingleShot(true);
    connect(&hide_, &QTimer::timeout, this, &QLabel::hide);
    hide();
}

void MessageBar::showProblem(const QString& text, bool lasting)
{
    setText(text);
    show();
    if (lasting) {
        hide_.stop();
    } else {
        hide_.start(kShownMs);
    }
}

} // namespace editor
