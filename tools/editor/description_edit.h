#pragma once

#include <QPlainTextEdit>

namespace editor {

// A game's description: Game.ini holds it on one line, but it is a paragraph
// the player reads, so it is edited wrapped over several lines. Line breaks
// typed or pasted become spaces. Done when the field loses the focus.
class DescriptionEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DescriptionEdit(QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);

signals:
    void editingFinished();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace editor
