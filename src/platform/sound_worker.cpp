/*
 * Plays one file at a time on the sound thread, building the player on first use. Qt's error and
 * invalid-media signals both end in failed(), which records the current file under the mutex
 * shared with the asking thread.
 */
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
    if (!player_) {
        player_ = new QMediaPlayer(this);
        output_ = new QAudioOutput(this);
        player_->setAudioOutput(output_);
        connect(player_, &QMediaPlayer::errorOccurred, this, &SoundWorker::failed);
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia)
                failed();
        });
    }
    player_->stop();
    // Set before the new source, so an error raised while loading it names the right file.
    playing_ = file;
    // The same file again starts afresh from its beginning, as a new one does.
    player_->setSource(QUrl());
    player_->setSource(QUrl::fromLocalFile(file));
    player_->play();
}

void SoundWorker::failed()
{
    // One bad file can raise both signals; the lookup keeps it to one entry and one warning.
    std::lock_guard lock(failures_->mutex);
    if (playing_.isEmpty() || failures_->files.contains(playing_))
        return;
    failures_->files << playing_;
    qCWarning(soundLog).noquote() << "cannot play" << playing_ << ":" << player_->errorString();
}

} // namespace platform
