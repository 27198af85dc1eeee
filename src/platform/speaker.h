#pragma once

#include <QString>
#include <vector>

namespace platform {

// How a text is to be said: a voice or language the engine offers, matched
// by name ("Russian", "ru"), and a rate from -10 (slowest) to 10 (fastest),
// 0 being the engine's normal speed. An empty voice leaves the choice to the
// speaker.
struct SpeechSettings {
    QString voice;
    int rate = 0;

    bool operator==(const SpeechSettings&) const = default;
};

// Says texts aloud. Saying a text cuts off whatever is still being said, so
// the newest text is the one heard. say() returns at once: a speaker never
// makes the player wait, and one without a working engine stays silent.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void say(const QString& text, const SpeechSettings& settings) = 0;
};

// Keeps what it was asked to say, for tests.
class RecordingSpeaker final : public Speaker {
public:
    struct Utterance {
        QString text;
        SpeechSettings settings;
    };

    void say(const QString& text, const SpeechSettings& settings) override { said.push_back({text, settings}); }
    std::vector<Utterance> said;
};

} // namespace platform
