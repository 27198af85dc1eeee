#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace platform {

// Pixels stretched to the size an image shows them at.
QImage stretchPicture(const QImage& pixels, QSize shown);

// Stretched copies of pictures, shared by every image that shows the same
// pixels at the same size: the six screens' backgrounds are one picture, so
// one copy serves them all. A stretch can be started on a background thread
// ahead of the paint that needs it, as the first frame does while the window
// is being mapped, or even before the window toolkit starts.
//
// Used from the user interface thread only, but for stretchBeforeWindow; a
// background thread touches nothing but its own job.
class StretchedPictures {
public:
    struct Job;
    // A stretch under way on a background thread; dropping it drops the
    // stretch's result.
    using Ahead = std::shared_ptr<Job>;

    // Starts stretching `pixels` to `shown` on a background thread, unless a
    // copy is held already (then gives no job).
    Ahead stretchAhead(const QImage& pixels, QSize shown);
    // Starts stretching `pixels` to `shown`, from any thread, for a window
    // not yet made: the first stretchAhead of the same pixels at the same
    // size takes that job. The first stretchAhead drops any other, and
    // offers made later are ignored.
    void stretchBeforeWindow(const QImage& pixels, QSize shown);
    // `pixels` stretched to `shown`: the copy held, or that of `ahead` if it
    // is done within a frame, or one stretched here. Held for as long as
    // some image shows it.
    std::shared_ptr<const QPixmap> get(const QImage& pixels, QSize shown, const Ahead& ahead = {});
    // Waits for the stretches under way: painters need the application, so
    // none may outlive the window that began it.
    static void waitUntilDone();

private:
    using Key = std::pair<qint64, std::pair<int, int>>;

    static Key keyOf(const QImage& pixels, QSize shown);
    static Ahead startJob(const QImage& pixels, QSize shown);
    Ahead takeJobBeforeWindow(const Key& key);
    std::shared_ptr<const QPixmap> heldCopy(const Key& key) const;

    std::map<Key, std::weak_ptr<const QPixmap>> held_;

    std::mutex beforeWindowMutex_;
    Ahead beforeWindow_;
    bool windowStretching_ = false; // once set, no job is taken before the window
};

StretchedPictures& stretchedPictures();

} // namespace platform
