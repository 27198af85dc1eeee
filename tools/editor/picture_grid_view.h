#pragma once

#include <QListView>

namespace editor {

// The thumbnail grid. Qt's views put the model's text back into an open
// editor whenever its row changes; a thumbnail arriving changes only the
// picture, and must not undo what the user is typing as the picture's name.
class PictureGridView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;
};

} // namespace editor
