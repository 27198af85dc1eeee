/*
 * A wrapped text field whose content is handed out as one line. Both losing the focus and pressing
 * Enter emit editingFinished, so a listener can hear it twice for the same text.
 */
#include "description_edit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>

namespace editor {

DescriptionEdit::DescriptionEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Four lines of the font plus 12 pixels, worked out once here.
    setFixedHeight(QFontMetrics(font()).lineSpacing() * 4 + 12);
}

QString DescriptionEdit::text() const
{
    return toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

void DescriptionEdit::setText(const QString& text)
{
    setPlainText(text);
}

void DescriptionEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    emit editingFinished();
}

void DescriptionEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter finishes, as in a one-line field: the game shows no line breaks.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit editingFinished();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DescriptionEdit::insertFromMimeData(const QMimeData* source)
{
    QString text = source->text();
    // The pair goes first, so "a\r\nb" becomes "a b" with one space, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    insertPlainText(text.replace(QLatin1Char('\r'), QLatin1Char(' ')));
}

} // namespace editor
