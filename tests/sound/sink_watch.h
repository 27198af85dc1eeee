#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// Watches the test's own sound server (PULSE_SERVER, started by
// scripts/with-sound-server.sh) for playback streams: `pactl subscribe`
// prints a line for every stream that starts on its null sink.
class SinkWatch {
public:
    SinkWatch();
    ~SinkWatch();

    bool running() const { return process_.state() == QProcess::Running; }
    // Streams that started since the watch began.
    int started();
    // Runs the event loop until `count` streams have started; false when the
    // server shows none for long after (a generous bound, so that a slow
    // machine never fails the test).
    bool waitForStarted(int count);
    // Runs the event loop for a moment, for a check that nothing starts.
    static void settle(int ms);

private:
    QProcess process_;
    QByteArray output_;
};
