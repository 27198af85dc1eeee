/*
 * Shows a list of misses as a three-column table with thumbnails. setMisses() looks up each
 * written picture path on disk once and keeps the outcome in files_, which data(), pictureFile()
 * and thumbnailReady() then read. data() asks the loader for a thumbnail by the file found, and
 * when the loader reports a file ready, the cells that show it are announced as changed.
 */
#include "missed_pictures_model.h"

#include "thumbnail_loader.h"

#include "platform/path_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace editor {
namespace {

// A picture in words: its item name, or its file name when it has none.
QString pictureName(const QString& item, const QString& file)
{
    if (!item.isEmpty())
        return item;
    return QFileInfo(QDir::fromNativeSeparators(file)).fileName();
}

// Goes through the folders in order and tries the exact path, then one that differs in case,
// before moving to the next. A match by case in the first folder therefore wins over an exact
// match in the second.
QString findPicture(const QString& written, const QStringList& folders)
{
    // A path with a NUL character in it is treated as not found, before it reaches the file
    // system.
    if (written.isEmpty() || platform::partBeforeNul(written))
        return {};
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = platform::absolutePicturePath(written, folder);
        if (QFileInfo(path).isFile())
            return path;
        if (const auto found = platform::findIgnoringCase(path))
            return found->path;
    }
    return {};
}

} // namespace

MissedPicturesModel::MissedPicturesModel(ThumbnailLoader* thumbnails, QObject* parent)
    : QAbstractTableModel(parent), thumbnails_(thumbnails)
{
    connect(thumbnails_, &ThumbnailLoader::ready, this, &MissedPicturesModel::thumbnailReady);
}

void MissedPicturesModel::setMisses(QList<journal::Miss> misses, QStringList folders)
{
    beginResetModel();
    misses_ = std::move(misses);
    folders_ = std::move(folders);
    files_.clear();
    for (const journal::Miss& miss : misses_) {
        for (const QString& written : {miss.answerFile, miss.chosenFile}) {
            // A picture often appears in several misses, so a path already looked up is skipped.
            // Failures are stored as empty texts and are not searched for again either.
            if (!files_.contains(written))
                files_.insert(written, findPicture(written, folders_));
        }
    }
    endResetModel();
}

QString MissedPicturesModel::pictureFile(const QString& written) const
{
    // Gives an empty text also for a path that no current miss names. A file added to a folder
    // later is found only after the next setMisses().
    return files_.value(written);
}

int MissedPicturesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(misses_.size());
}

int MissedPicturesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MissedPicturesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= misses_.size())
        return {};
    const journal::Miss& miss = misses_[index.row()];
    if (index.column() == Times) {
        if (role == Qt::DisplayRole)
            return miss.times;
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignCenter);
        return {};
    }
    // Times has returned above, so a column that is not Missed is read as ChosenInstead.
    const bool answer = index.column() == Missed;
    const QString& file = answer ? miss.answerFile : miss.chosenFile;
    const QString& item = answer ? miss.answerItem : miss.chosenItem;
    switch (role) {
    case Qt::DisplayRole:
        return pictureName(item, file);
    case Qt::ToolTipRole:
        return QDir::toNativeSeparators(file);
    case Qt::DecorationRole: {
        const QString found = files_.value(file);
        if (found.isEmpty())
            return {};
        const QPixmap thumbnail = thumbnails_->thumbnail(found);
        // A null pixmap gives no decoration, and the cell stays with its name until
        // thumbnailReady() has it asked for again.
        return thumbnail.isNull() ? QVariant() : QVariant(thumbnail);
    }
    default:
        return {};
    }
}

QVariant MissedPicturesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Missed:
        return tr("Picture to find");
    case Times:
        return tr("Times missed");
    case ChosenInstead:
        return tr("Chosen in its place");
    default:
        return {};
    }
}

void MissedPicturesModel::thumbnailReady(const QString& path)
{
    // All rows are checked, and both columns in each, because one file can be the answer in one
    // miss and the wrong choice in another.
    for (int row = 0; row < misses_.size(); ++row) {
        if (files_.value(misses_[row].answerFile) == path)
            emit dataChanged(index(row, Missed), index(row, Missed), {Qt::DecorationRole});
        if (files_.value(misses_[row].chosenFile) == path)
            emit dataChanged(index(row, ChosenInstead), index(row, ChosenInstead), {Qt::DecorationRole});
    }
}

} // namespace editor
