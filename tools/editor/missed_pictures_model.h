#pragma once

#include "journal/journal_reader.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace editor {

class ThumbnailLoader;

// The pictures a child missed most often in one game, and what was chosen in
// their place, one row per such pair: the picture with its thumbnail when its
// file is still there (else its name), how often, and the picture chosen.
class MissedPicturesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Missed, Times, ChosenInstead, ColumnCount };

    MissedPicturesModel(ThumbnailLoader* thumbnails, QObject* parent = nullptr);

    // `folders`: where the pictures' paths are looked up, the likeliest first.
    void setMisses(QList<journal::Miss> misses, QStringList folders);
    const QList<journal::Miss>& misses() const { return misses_; }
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
    QList<journal::Miss> misses_;
    QStringList folders_;
    QHash<QString, QString> files_; // written path -> file found (or empty)
};

} // namespace editor
