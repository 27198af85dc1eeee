#pragma once

#include "platform/speaker.h"
#include "platform/speech_worker.h"

#include <memory>

class QThread;

namespace platform {

// Speaks through Qt's text-to-speech with the system's engine
// (speech-dispatcher with espeak-ng on Debian). The engine lives on a thread
// of its own: starting it can take seconds, and a speech service without a
// working audio device can stop answering altogether. The user interface
// thread only leaves the text in a mailbox and never waits for the engine.
class SystemSpeaker final : public Speaker {
public:
    SystemSpeaker();
    ~SystemSpeaker() override;

    void say(const QString& text, const SpeechSettings& settings) override;

    SpeechEngineReport report() const;

private:
    std::shared_ptr<SpeechMailbox> mailbox_;
    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
};

} // namespace platform
