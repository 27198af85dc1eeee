#include "thumbnail_loader.h"

#include "platform/load_error.h"
#include "platform/picture.h"

#include <QFileInfo>
#include <QTimer>

namespace editor {
namespace {

bool isMetafile(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == QLatin1String("wmf") || extension == QLatin1String("emf");
}

} // namespace

QImage loadThumbnail(const QString& path, QSize size, QString* failure)
{
    try {
        const platform::Picture picture = platform::loadPicture(path, size);
        return picture.pixels.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } catch (const platform::PictureLoadError& error) {
        *failure = error.reason();
    } catch (const std::exception& error) {
        *failure = QString::fromLocal8Bit(error.what());
    }
    return {};
}

ThumbnailLoader::ThumbnailLoader(QSize size, QObject* parent)
    : QObject(parent)
    , size_(size)
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    pool_.clear();
    pool_.waitForDone();
}

QPixmap ThumbnailLoader::thumbnail(const QString& path)
{
    if (const auto found = done_.constFind(path); found != done_.constEnd()) return *found;
    if (failures_.contains(path) || pending_.contains(path) || path.isEmpty()) return {};
    pending_.insert(path);
    if (isMetafile(path)) {
        metafiles_ << path;
        if (metafiles_.size() == 1) QTimer::singleShot(0, this, &ThumbnailLoader::loadNextMetafile);
        return {};
    }
    const QSize size = size_;
    pool_.start(
        [this, path, size] {
            QString failure;
            const QImage picture = loadThumbnail(path, size, &failure);
            // The pool is cleared and waited for before this object goes.
            QMetaObject::invokeMethod(this, [this, path, picture, failure] { store(path, picture, failure); },
                                      Qt::QueuedConnection);
        },
        ++priority_);
    return {};
}

void ThumbnailLoader::loadNextMetafile()
{
    if (metafiles_.isEmpty()) return;
    const QString path = metafiles_.takeFirst();
    QString failure;
    const QImage picture = loadThumbnail(path, size_, &failure);
    store(path, picture, failure);
    if (!metafiles_.isEmpty()) QTimer::singleShot(0, this, &ThumbnailLoader::loadNextMetafile);
}

void ThumbnailLoader::store(const QString& path, const QImage& picture, const QString& failure)
{
    if (!pending_.remove(path)) return; // forgotten meanwhile
    if (picture.isNull()) {
        failures_.insert(path, failure);
    } else {
        done_.insert(path, QPixmap::fromImage(picture));
    }
    emit ready(path);
}

void ThumbnailLoader::forget(const QString& path)
{
    done_.remove(path);
    failures_.remove(path);
    pending_.remove(path);
    metafiles_.removeAll(path);
}

} // namespace editor
