#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QThreadPool>

namespace editor {

// Thumbnails of picture files, made by the game's own loader (its scaled
// JPEG decoding and its cache) on a thread pool, so the window never waits
// for a photo. Metafiles are drawn by a helper process the loader forks, which
// is only safe from the user interface thread: they are loaded there, one per
// turn of the event loop. The newest request is served first, so the rows on
// screen come before those scrolled past.
class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailLoader(QSize size, QObject* parent = nullptr);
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
    void store(const QString& path, const QImage& picture, const QString& failure);
    void loadNextMetafile();

    QSize size_;
    QThreadPool pool_;
    int priority_ = 0;
    QHash<QString, QPixmap> done_;
    QHash<QString, QString> failures_;
    QSet<QString> pending_;
    QStringList metafiles_;
};

// Loads and shrinks one picture to fit `size`; a null image and `failure`
// set when it cannot be loaded.
QImage loadThumbnail(const QString& path, QSize size, QString* failure);

} // namespace editor
