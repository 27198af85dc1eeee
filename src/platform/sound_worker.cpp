#include "platform/sound_worker.h"

#include "platform/system_sound_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace platform {

SoundWorker::SoundWorker(std::shared_ptr<SoundFailures> failures) : failures_(std::move(failures))
{
}

SoundWorker::~SoundWorker() = default;

void SoundWorker::play(const QString& file)
{
    waiting_.clear();
    start(file);
}

void SoundWorker::queue(const QString& file)
{
    waiting_ << file;
    if (playing_.isEmpty())
        playNext();
}

void SoundWorker::makePlayer()
{
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    connect(player_, &QMediaPlayer::errorOccurred, this, &SoundWorker::failed);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            failed();
        else if (status == QMediaPlayer::EndOfMedia)
            playNext();
    });
}

void SoundWorker::start(const QString& file)
{
    if (!player_)
        makePlayer();
    player_->stop();
    playing_ = file;
    // The same file again starts afresh from its beginning, as a new one does.
    player_->setSource(QUrl());
    player_->setSource(QUrl::fromLocalFile(file));
    player_->play();
}

void SoundWorker::playNext()
{
    playing_.clear();
    if (!waiting_.isEmpty())
        start(waiting_.takeFirst());
}

void SoundWorker::playNextLater()
{
    // The player reports one failure more than once; the next file starts
    // once it has finished reporting, or not at all when play() came first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (playing_.isEmpty())
                playNext();
        },
        Qt::QueuedConnection);
}

void SoundWorker::failed()
{
    if (playing_.isEmpty())
        return;
    {
        std::lock_guard lock(failures_->mutex);
        if (!failures_->files.contains(playing_)) {
            failures_->files << playing_;
            qCWarning(soundLog).noquote() << "cannot play" << playing_ << ":" << player_->errorString();
        }
    }
    // What waits behind a file that cannot be played is still heard.
    playing_.clear();
    playNextLater();
}

} // namespace platform
