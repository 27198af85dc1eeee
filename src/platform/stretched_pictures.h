#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <map>
#include <memory>
#include <utility>

namespace platform {

namespace pictures {
class Executor;
template <typename T> class TaskOf;
} // namespace pictures

// Pixels stretched to the size an image shows them at, with Qt's smooth scaling.
QImage stretchPicture(const QImage& pixels, QSize shown);

// Stretched copies of pictures, shared by every image that shows the same
// pixels at the same size: the six screens' backgrounds are one picture, so
// one copy serves them all. A stretch can be started on a worker ahead of the
// paint that needs it, as the first frame does while the window is mapped.
// Used from the user interface thread only.
class StretchedPictures {
public:
    // A stretch queued or under way on a worker.
    using Ahead = std::shared_ptr<pictures::TaskOf<QImage>>;

    explicit StretchedPictures(pictures::Executor& executor) : executor_(executor) {}

    // Starts stretching `pixels` to `shown` on a worker, unless a copy is
    // held already (then gives no job).
    Ahead stretchAhead(const QImage& pixels, QSize shown);
    // `pixels` stretched to `shown`: the copy held, or that of a stretch
    // ahead still wanted by some image (done here if no worker has begun
    // it), or one stretched here. Held for as long as some image shows it.
    std::shared_ptr<const QPixmap> get(const QImage& pixels, QSize shown);

private:
    using Key = std::pair<qint64, std::pair<int, int>>;

    static Key keyOf(const QImage& pixels, QSize shown);
    std::shared_ptr<const QPixmap> heldCopy(const Key& key) const;

    pictures::Executor& executor_;
    std::map<Key, std::weak_ptr<const QPixmap>> held_;
    std::map<Key, std::weak_ptr<pictures::TaskOf<QImage>>> ahead_;
};

} // namespace platform
