#pragma once

#include <QAbstractListModel>
#include <QPixmap>

namespace editor {

class GameDocument;
class ThumbnailLoader;

// The pictures of one category for the thumbnail grid: name under a
// thumbnail that arrives when the loader has made it, a placeholder until
// then. Renaming, dragging within and between categories and dropping files
// from a file manager all become edits of the document.
class ItemGridModel : public QAbstractListModel {
    Q_OBJECT
public:
    ItemGridModel(GameDocument* document, ThumbnailLoader* thumbnails, QObject* parent = nullptr);

    void setCategory(int category);
    int category() const { return category_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

signals:
    void refused(const QString& reason);

private:
    void documentChanged();
    void thumbnailReady(const QString& path);
    QString pathOf(int row) const;

    GameDocument* document_;
    ThumbnailLoader* thumbnails_;
    int category_ = -1;
    int rows_ = 0;
    QPixmap placeholder_;
    QPixmap broken_;
};

} // namespace editor
