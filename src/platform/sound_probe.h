#pragma once

#include <QString>

namespace platform {

// What the sound backend makes of a file: whether it plays, and for how long.
struct SoundProbe {
    bool playable = false;
    qint64 durationMs = 0; // 0 when the file does not say
    QString error; // why it does not play
};

// Decodes the file with Qt Multimedia without playing it, waiting for the
// answer in a local event loop: for the tools, never for the game's window.
// Decoding stops once more than `enoughMs` came out.
SoundProbe probeSound(const QString& file, qint64 enoughMs = 60'000);

} // namespace platform
