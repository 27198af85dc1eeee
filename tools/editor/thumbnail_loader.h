#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

namespace platform {
class PictureService;
namespace pictures {
template <typename T> class TaskOf;
}
} // namespace platform

namespace editor {

// Thumbnails of picture files, made by the game's own picture service (its
// scaled JPEG decoding and its cache) on its workers, so the window never
// waits for a photo. The newest request is served first, so the rows on
// screen come before those scrolled past.
class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    ThumbnailLoader(platform::PictureService& pictures, QSize size, QObject* parent = nullptr);
    // Drops the thumbnails not begun and waits for those being made.
    ~ThumbnailLoader() override;

    QSize size() const { return size_; }
    // The thumbnail when it is ready; otherwise a null pixmap, and it is made.
    QPixmap thumbnail(const QString& path);
    // Why the picture could not be loaded, or an empty text.
    QString failure(const QString& path) const { return failures_.value(path); }
    // Makes the picture again at the next request (its file was replaced).
    void forget(const QString& path);
    int pending() const { return int(pending_.size()); }

signals:
    void ready(const QString& path);

private:
    using Job = platform::pictures::TaskOf<int>;

    void store(const QString& path, const QImage& picture, const QString& failure);

    platform::PictureService& pictures_;
    QSize size_;
    QHash<QString, QPixmap> done_;
    QHash<QString, QString> failures_;
    QHash<QString, std::shared_ptr<Job>> pending_;
    // Forgotten while being made: waited for before this object goes.
    std::vector<std::shared_ptr<Job>> forgotten_;
};

// Loads and shrinks one picture to fit `size`; a null image and `failure`
// set when it cannot be loaded.
QImage loadThumbnail(platform::PictureService& pictures, const QString& path, QSize size, QString* failure);

} // namespace editor
