#include "platform/sound_probe.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {

// A backend that never answers must not hang the tool.
constexpr int kPatienceMs = 15000;

} // namespace

SoundProbe probeSound(const QString& file, qint64 enoughMs)
{
    SoundProbe probe;
    if (!QFileInfo(file).isFile()) {
        probe.error = QStringLiteral("no such file");
        return probe;
    }
    // The file is decoded, as the player will, adding up the length of what
    // comes out: that finds both a file that does not play and its true length.
    QAudioDecoder decoder;
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    qint64 decodedUs = 0;
    bool finished = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        decodedUs += decoder.read().duration();
        if (decodedUs / 1000 > enoughMs) {
            finished = true;
            loop.quit();
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, &QEventLoop::quit);
    decoder.setSource(QUrl::fromLocalFile(file));
    decoder.start();
    patience.start(kPatienceMs);
    if (decoder.error() == QAudioDecoder::NoError)
        loop.exec();
    decoder.stop();
    if (finished && decoder.error() == QAudioDecoder::NoError && decodedUs > 0) {
        probe.playable = true;
        probe.durationMs = decodedUs / 1000;
    } else {
        probe.error = decoder.error() != QAudioDecoder::NoError ? decoder.errorString()
            : finished                                          ? QStringLiteral("no sound in the file")
                                                                : QStringLiteral("the sound system does not answer");
    }
    return probe;
}

} // namespace platform
