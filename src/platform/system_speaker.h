#pragma once

#include "platform/speaker.h"
#include "platform/speech_worker.h"

#include <chrono>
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

    // Why nothing is heard, judged a while after a text was given: the engine
    // is missing or failed, does not answer, or took the text without
    // starting to speak it. Empty while speech looks sound.
    static QString silenceReason(const SpeechEngineReport& report);
    // How long after the first text that judgement is made for the log.
    static constexpr std::chrono::seconds kJudgedAfter {15};

private:
    std::shared_ptr<SpeechMailbox> mailbox_;
    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
    bool judgementArmed_ = false; // the log's judgement on the first text is on its way
};

} // namespace platform
