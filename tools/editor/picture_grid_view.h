#pragma once

#include <QListView>

namespace editor {

// The thumbnail grid. Qt's views put the model's text back into an open
// editor whenever its row changes; a thumbnail arriving changes only the
// picture, and must not undo what the user is typing as the picture's name.
// An empty grid says what to do to fill it.
class PictureGridView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;
    void setEmptyHint(const QString& hint);
    QString emptyHint() const { return emptyHint_; }

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString emptyHint_;
};

} // namespace editor
