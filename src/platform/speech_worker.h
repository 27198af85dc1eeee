#pragma once

#include "platform/speaker.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

class QTextToSpeech;

namespace platform {

// What the engine thread found and did, for the log and for the test that
// uses the real engine.
struct SpeechEngineReport {
    enum class Status { Starting, Ready, Unavailable };
    Status status = Status::Starting;
    QString why; // why it is unavailable
    QString voice; // the voice in use once ready
    QString lastSaid;
    int textsSaid = 0; // texts handed to the engine
    int textsStarted = 0; // texts the engine reported it began to speak
    int interruptions = 0; // texts cut off by a newer one
};

// Where the user interface thread leaves the newest text and the engine
// thread picks it up. Only the newest counts: a text that was not taken
// before the next one arrived is never said.
struct SpeechMailbox {
    struct Letter {
        QString text;
        SpeechSettings settings;
        std::chrono::steady_clock::time_point posted;
    };

    std::mutex mutex;
    std::optional<Letter> pending;
    bool wakeUpQueued = false;
    SpeechEngineReport report;
};

// Lives on the engine thread and owns Qt's text-to-speech object there.
class SpeechWorker final : public QObject {
    Q_OBJECT

public:
    explicit SpeechWorker(std::shared_ptr<SpeechMailbox> mailbox);

    // Says the newest text of the mailbox, if any.
    void sayNewest();

private:
    bool startEngine();
    void apply(const SpeechSettings& settings);
    void chooseVoice(const QString& wanted);
    void giveUp(const QString& why);

    std::shared_ptr<SpeechMailbox> mailbox_;
    QTextToSpeech* engine_ = nullptr;
    bool unavailable_ = false;
    bool speaking_ = false; // a text was sent and the engine has not reported it done
    std::optional<SpeechSettings> applied_;
};

} // namespace platform
