#pragma once

#include "catalogue.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>

namespace editor {

class GameDocument;
class ThumbnailLoader;

// The pictures of one category for the thumbnail grid: name under a
// thumbnail that arrives when the loader has made it, a placeholder until
// then. Every thumbnail is drawn on a square of one size, so portrait and
// landscape photos take the same room and their names line up. Renaming,
// dragging within and between categories and dropping files from a file
// manager all become edits of the document; an edit reaches the view as the
// rows it inserted or removed, so the scroll position and selection stay.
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
    QPixmap squared(const QString& path, const QPixmap& thumbnail) const;

    GameDocument* document_;
    ThumbnailLoader* thumbnails_;
    int category_ = -1;
    std::vector<CatalogueItem> items_; // what the view was last told
    mutable QHash<QString, QPixmap> squared_;
    QPixmap placeholder_;
    QPixmap broken_;
};

} // namespace editor
