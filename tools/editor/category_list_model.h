#pragma once

#include <QAbstractListModel>

namespace editor {

class GameDocument;

// The categories, each with its number of pictures. A category is renamed in
// place; pictures dragged from the grid or files from a file manager dropped
// on a category go to its end.
class CategoryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CategoryListModel(GameDocument* document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;

signals:
    void refused(const QString& reason);

private:
    void documentChanged();

    GameDocument* document_;
    int rows_ = 0;
};

} // namespace editor
