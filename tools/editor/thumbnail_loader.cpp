/*
 * Answers thumbnail requests at once from its hashes and makes what they lack on the picture
 * service's executor. Each job carries its image or failure text back through a queued call, so
 * the worker itself never touches the hashes. store() then moves the path from pending_ to done_
 * or failures_ and emits ready(), after which asking again gives the result.
 */
#include "thumbnail_loader.h"

#include "platform/load_error.h"
#include "platform/pictures/picture_service.h"

namespace editor {

QImage loadThumbnail(platform::PictureService& pictures, const QString& path, QSize size, QString* failure)
{
    try {
        const platform::Picture picture = pictures.load(path, size);
        // The shape is kept, so a 400 by 200 picture asked for at 100 by 100 comes out 100 by 50.
        return picture.pixels.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } catch (const platform::PictureLoadError& error) {
        *failure = error.reason();
    } catch (const std::exception& error) {
        *failure = QString::fromLocal8Bit(error.what());
    }
    return {};
}

ThumbnailLoader::ThumbnailLoader(platform::PictureService& pictures, QSize size, QObject* parent)
    : QObject(parent), pictures_(pictures), size_(size)
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    // A thumbnail being made hands itself to this object when done.
    for (const std::shared_ptr<Job>& job : std::as_const(pending_)) {
        // A job that has begun cannot be dropped, and it still uses this object and the service.
        if (!job->drop())
            job->wait();
    }
    for (const std::shared_ptr<Job>& job : forgotten_)
        job->wait();
}

QPixmap ThumbnailLoader::thumbnail(const QString& path)
{
    if (const auto found = done_.constFind(path); found != done_.constEnd())
        return *found;
    // A failed path is not tried again until forget() clears it.
    if (failures_.contains(path) || pending_.contains(path) || path.isEmpty())
        return {};
    platform::PictureService& pictures = pictures_;
    const QSize size = size_;
    pending_.insert(path,
                    pictures_.executor().submit<int>(
                        [this, &pictures, path, size] {
                            QString failure;
                            const QImage picture = loadThumbnail(pictures, path, size, &failure);
                            // The worker hands over a QImage because a QPixmap belongs to the GUI
                            // thread; store() converts it there.
                            QMetaObject::invokeMethod(
                                this, [this, path, picture, failure] { store(path, picture, failure); },
                                Qt::QueuedConnection);
                            return 0;
                        },
                        platform::pictures::Executor::Order::First));
    return {};
}

void ThumbnailLoader::store(const QString& path, const QImage& picture, const QString& failure)
{
    if (!pending_.remove(path))
        return; // forgotten meanwhile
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
    // Finished jobs need no waiting, so they are swept out here.
    std::erase_if(forgotten_, [](const std::shared_ptr<Job>& job) { return job->ready(); });
    if (const std::shared_ptr<Job> job = pending_.take(path); job && !job->drop())
        forgotten_.push_back(job);
}

} // namespace editor
