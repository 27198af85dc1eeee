/*
 * Shows one line of text that is either a problem, hidden by a timer unless lasting, or an offer
 * with a link that hides the bar and emits offerTaken().
 */
#include "message_bar.h"

namespace editor {

constexpr int kShownMs = 12000;

MessageBar::MessageBar(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("messageBar"));
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setStyleSheet(QStringLiteral("QLabel { background: #fbe3d6; color: #5a1a00; border: 1px solid #e0a080; "
                                 "border-radius: 4px; padding: 6px; }"));
    hide_.setSingleShot(true);
    connect(&hide_, &QTimer::timeout, this, &QLabel::hide);
    connect(this, &QLabel::linkActivated, this, [this] {
        hide();
        emit offerTaken();
    });
    hide();
}

void MessageBar::showProblem(const QString& text, bool lasting)
{
    // Undoes the rich text an earlier offer may have left, so a `<` in a file name shows as
    // itself.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setText(text);
    show();
    if (lasting) {
        // The timer of an earlier passing message may still run and would hide this one.
        hide_.stop();
    } else {
        hide_.start(kShownMs);
    }
}

void MessageBar::showOffer(const QString& text, const QString& action)
{
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Both texts are escaped because the label now reads markup: "A<B" must become "A&lt;B".
    setText(text.toHtmlEscaped() + QStringLiteral(" <a href=\"offer\">%1</a>").arg(action.toHtmlEscaped()));
    show();
    hide_.stop();
}

} // namespace editor
