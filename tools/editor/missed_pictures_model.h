#pragma once

#include "missed_by_picture.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace editor {

class ThumbnailLoader;

// The pictures a child missed most often in one game, one row per picture:
// the picture with its thumbnail when its file is still there (else its
// name), how often in all, and what was chosen in its place, the most
// frequent first with its thumbnail.
class MissedPicturesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Missed, Times, ChosenInstead, ColumnCount };

    MissedPicturesModel(ThumbnailLoader* thumbnails, QObject* parent = nullptr);

    // `folders`: where the pictures' paths are looked up, the likeliest first.
    void setMisses(QList<MissedPicture> misses, QStringList folders);
    const QList<MissedPicture>& misses() const { return misses_; }
    // The file a picture path names in the first of the folders that has it;
    // empty when none has it.
    QString pictureFile(const QString& written) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void thumbnailReady(const QString& path);

    ThumbnailLoader* thumbnails_;
    QList<MissedPicture> misses_;
    QStringList folders_;
    QHash<QString, QString> files_; // written path -> file found (or empty)
};

} // namespace editor
