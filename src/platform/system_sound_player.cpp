/*
 * Resolves a written sound name to a file path, and passes play and queue requests to a worker on
 * its own thread. Both go through post(), which makes the thread when first needed and then queues
 * a call, so requests run in the order they were made. thread_ is tested without a lock, so
 * requests must come from one thread.
 */
#include "platform/system_sound_player.h"

#include "platform/path_lookup.h"
#include "platform/sound_worker.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace platform {

Q_LOGGING_CATEGORY(soundLog, "picture-games.sound")

QString soundFile(const QString& written)
{
    if (written.trimmed().isEmpty())
        return {};
    const QString path = absolutePicturePath(written.trimmed(), QDir::currentPath());
    if (QFileInfo(path).isFile())
        return path;
    if (const std::optional<CaseMatch> match = findIgnoringCase(path))
        return match->path;
    return {};
}

SystemSoundPlayer::SystemSoundPlayer() : failures_(std::make_shared<SoundFailures>())
{
}

SystemSoundPlayer::~SystemSoundPlayer()
{
    if (!thread_)
        return;
    thread_->quit();
    // A sound server that stopped answering may hold the thread; the program
    // still ends without a hang, leaving the thread to the end of the process.
    if (!thread_->wait(QDeadlineTimer(1000))) {
        qCWarning(soundLog) << "the sound thread did not stop; leaving it behind";
        // The worker left running holds its own share of the failure list, so the list outlives
        // this object.
        return;
    }
    delete thread_;
}

void SystemSoundPlayer::play(const QString& file)
{
    post(file, true);
}

void SystemSoundPlayer::queue(const QString& file)
{
    post(file, false);
}

void SystemSoundPlayer::post(const QString& file, bool cutOff)
{
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("sound"));
        worker_ = new SoundWorker(failures_);
        worker_->moveToThread(thread_);
        // Qt still carries out deferred deletions as a thread finishes, so the worker and its
        // child player die on the thread they lived on.
        QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_->start(QThread::LowPriority);
    }
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, file, cutOff] {
            if (cutOff)
                worker->play(file);
            else
                worker->queue(file);
        },
        Qt::QueuedConnection);
}

QStringList SystemSoundPlayer::failedFiles() const
{
    std::lock_guard lock(failures_->mutex);
    return failures_->files;
}

} // namespace platform
