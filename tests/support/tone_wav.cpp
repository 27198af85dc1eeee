/*
 * Builds a complete WAV in memory: a 44-byte header, then the samples, their number cut to a whole
 * one from seconds times rate.
 */
#include "support/tone_wav.h"

#include <QDataStream>
#include <QIODevice>
#include <cmath>

QByteArray toneWav(double seconds, int hertz, int rate)
{
    const int samples = int(seconds * rate);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto tag = [&](const char* text) { out.writeRawData(text, 4); };
    tag("RIFF");
    // Counts what follows this field: 36 header bytes after it plus two bytes per sample.
    out << quint32(36 + samples * 2);
    tag("WAVE");
    tag("fmt ");
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    tag("data");
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(12000 * std::sin(2 * M_PI * hertz * i / rate));
    return wav;
}
