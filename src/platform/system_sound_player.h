#pragma once

#include "platform/sound_player.h"

#include <QLoggingCategory>
#include <memory>

class QThread;

namespace platform {

Q_DECLARE_LOGGING_CATEGORY(soundLog)

class SoundWorker;
struct SoundFailures;

// Plays through Qt Multimedia on the system's sound server. The player lives
// on a thread of its own, started with the first sound: opening a file and
// reaching the sound server may take a while, and the user interface thread
// only posts the file name and goes on. A file that cannot be played is
// named once in the log.
class SystemSoundPlayer final : public SoundPlayer {
public:
    SystemSoundPlayer();
    ~SystemSoundPlayer() override;

    void play(const QString& file) override;
    void queue(const QString& file) override;

    // The files that could not be played so far, each once.
    QStringList failedFiles() const;

private:
    void post(const QString& file, bool cutOff);

    std::shared_ptr<SoundFailures> failures_;
    QThread* thread_ = nullptr;
    SoundWorker* worker_ = nullptr;
};

} // namespace platform
