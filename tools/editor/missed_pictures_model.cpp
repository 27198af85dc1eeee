/*
 * Shows the grouped misses as a table of three columns, with thumbnails for the missed picture and
 * for its first replacement. Setting the misses looks up the picture files in the given folders
 * once and keeps the answers, and the cells are then served from that store. Thumbnails are asked
 * of the shared loader while a cell is drawn; when the loader reports one ready, the cells showing
 * that file are announced as changed and get drawn again.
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

// Tries each folder fully before the next: first the path as written, then the same path with
// letter case ignored. An inexact match in an earlier folder therefore wins over an exact one in a
// later folder.
QString findPicture(const QString& written, const QStringList& folders)
{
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

// What was chosen instead in words: "dog ×2, pear".
QString chosenText(const QList<ChosenPicture>& chosen)
{
    QStringList names;
    for (const ChosenPicture& instead : chosen) {
        const QString name = pictureName(instead.picture.item, instead.picture.file);
        // Both values go into one arg() call, so a picture named "%2" is not filled in by the
        // count.
        names.append(instead.times > 1 ? QStringLiteral("%1 ×%2").arg(name, QString::number(instead.times)) : name);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

MissedPicturesModel::MissedPicturesModel(ThumbnailLoader* thumbnails, QObject* parent)
    : QAbstractTableModel(parent), thumbnails_(thumbnails)
{
    connect(thumbnails_, &ThumbnailLoader::ready, this, &MissedPicturesModel::thumbnailReady);
}

void MissedPicturesModel::setMisses(QList<MissedPicture> misses, QStringList folders)
{
    beginResetModel();
    misses_ = std::move(misses);
    folders_ = std::move(folders);
    files_.clear();
    // Each written path is searched for once, however many rows share it. A path not found is
    // stored as empty, so it is not searched for again either.
    const auto find = [this](const QString& written) {
        if (!files_.contains(written))
            files_.insert(written, findPicture(written, folders_));
    };
    for (const MissedPicture& miss : misses_) {
        find(miss.picture.file);
        // Only the first choice gets a thumbnail, so the files of the later ones are not looked
        // up.
        if (!miss.chosen.isEmpty())
            find(miss.chosen.front().picture.file);
    }
    endResetModel();
}

QString MissedPicturesModel::pictureFile(const QString& written) const
{
    // Gives an empty text also for a path that setMisses() did not look up, such as that of a
    // second or later choice.
    return files_.value(written);
}

int MissedPicturesModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below its cells, so a valid parent has none.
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
    const MissedPicture& miss = misses_[index.row()];
    if (index.column() == Times) {
        if (role == Qt::DisplayRole)
            return miss.times;
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignCenter);
        return {};
    }
    const bool answer = index.column() == Missed;
    // This check must stay ahead of front(), which may not be called on an empty list.
    if (!answer && miss.chosen.isEmpty())
        return {};
    const JournalPicture& shown = answer ? miss.picture : miss.chosen.front().picture;
    switch (role) {
    case Qt::DisplayRole:
        return answer ? pictureName(shown.item, shown.file) : chosenText(miss.chosen);
    case Qt::ToolTipRole: {
        if (answer)
            return QDir::toNativeSeparators(shown.file);
        QStringList files;
        for (const ChosenPicture& instead : miss.chosen)
            files.append(QDir::toNativeSeparators(instead.picture.file));
        return files.join(QLatin1Char('\n'));
    }
    case Qt::DecorationRole: {
        const QString found = files_.value(shown.file);
        if (found.isEmpty())
            return {};
        // A null thumbnail leaves the cell without a picture for now; thumbnailReady() has it
        // asked for again.
        const QPixmap thumbnail = thumbnails_->thumbnail(found);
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
    // The loop does not stop at the first match, as several rows may show the same file, for
    // example one picture chosen in place of many. The path must be spelled as the one handed to
    // the loader, since it is compared as text.
    for (int row = 0; row < misses_.size(); ++row) {
        const MissedPicture& miss = misses_[row];
        if (files_.value(miss.picture.file) == path)
            emit dataChanged(index(row, Missed), index(row, Missed), {Qt::DecorationRole});
        if (!miss.chosen.isEmpty() && files_.value(miss.chosen.front().picture.file) == path)
            emit dataChanged(index(row, ChosenInstead), index(row, ChosenInstead), {Qt::DecorationRole});
    }
}

} // namespace editor
