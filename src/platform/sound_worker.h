#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <mutex>

class QAudioOutput;
class QMediaPlayer;

namespace platform {

// The files the player gave up on, shared with the thread that asks.
struct SoundFailures {
    mutable std::mutex mutex;
    QStringList files;
};

// Lives on the sound thread and owns the media player there.
class SoundWorker final : public QObject {
public:
    explicit SoundWorker(std::shared_ptr<SoundFailures> failures);
    ~SoundWorker() override;

    // Cuts off what plays and what waits.
    void play(const QString& file);
    // Plays when what plays and what waits before it have ended.
    void queue(const QString& file);

private:
    void makePlayer();
    void start(const QString& file);
    void playNext();
    void playNextLater();
    void failed();

    std::shared_ptr<SoundFailures> failures_;
    QMediaPlayer* player_ = nullptr; // made with the first sound, a child of this
    QAudioOutput* output_ = nullptr;
    QString playing_; // empty while nothing plays
    QStringList waiting_;
};

} // namespace platform
