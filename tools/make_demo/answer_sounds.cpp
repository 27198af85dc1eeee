/*
 * Computes two short sounds as sums of decaying notes, packs them as WAV files and enters them in
 * the demo's settings. Each sound is a list of notes mixed into one buffer of samples between -1
 * and 1, which is then turned into 16-bit values behind a 44-byte header. The settings are changed
 * only after both files are written, so a failed write throws before any key names a sound.
 */
#include "answer_sounds.h"

#include "generation_error.h"
#include "picture_files.h"

#include <QDir>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

namespace make_demo {
namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// One note: a sine with a few soft overtones, a quick rise and a bell-like
// fall, so that notes joined together neither click nor blur.
struct Note {
    double startS;
    double lengthS;
    double hertz;
    double loudness; // of full scale, for the note's peak
};

std::vector<double> render(const std::vector<Note>& notes, double totalS)
{
    std::vector<double> samples(std::size_t(totalS * kRate), 0.0);
    for (const Note& note : notes) {
        const auto first = std::size_t(note.startS * kRate);
        const auto count = std::size_t(note.lengthS * kRate);
        // The second condition cuts off a note that would run past the end of the buffer.
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = double(i) / kRate;
            const double rise = std::min(1.0, t / 0.008);
            // The fall is scaled to the note's length: at its end exp(-4) leaves about 2 percent,
            // so the cut there is hardly heard.
            const double fall = std::exp(-4.0 * t / note.lengthS);
            const double wave = std::sin(2 * kPi * note.hertz * t) + 0.3 * std::sin(4 * kPi * note.hertz * t) +
                0.1 * std::sin(6 * kPi * note.hertz * t);
            // Added, not assigned, because notes overlap. Dividing by 1.4, the sum of the three
            // amplitudes 1, 0.3 and 0.1, keeps a single note within its loudness.
            samples[first + i] += note.loudness * rise * fall * wave / 1.4;
        }
    }
    return samples;
}

QByteArray wav(const std::vector<double>& samples)
{
    QByteArray data;
    data.reserve(qsizetype(samples.size() * 2));
    for (double sample : samples) {
        // Overlapping notes can add up beyond 1, which would not fit into 16 bits without the
        // clamp.
        const auto value = qint16(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        char bytes[2];
        qToLittleEndian(value, bytes);
        data.append(bytes, 2);
    }
    QByteArray file;
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        file.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        file.append(b, 2);
    };
    file.append("RIFF");
    // Counts everything after this field: 36 bytes of header and the samples. The right chime has
    // 14332 samples, so 28664 bytes of data and 28700 here.
    u32(quint32(36 + data.size()));
    file.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    // Bytes per second, then bytes per sample and bits per sample; all three must change together
    // with the sample format.
    u32(kRate * 2);
    u16(2);
    u16(16);
    file.append("data");
    u32(quint32(data.size()));
    return file + data;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile puts the file in place only at commit, so a failed write leaves an earlier file as
    // it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw GenerationError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

} // namespace

QByteArray rightChimeWav()
{
    // C6, E6, G6: a rising major chord, each note over the one before.
    return wav(render({{0.00, 0.35, 1046.5, 0.35}, {0.09, 0.35, 1318.5, 0.35}, {0.18, 0.45, 1568.0, 0.4}}, 0.65));
}

QByteArray wrongToneWav()
{
    // Two low, quiet notes stepping down: a gentle "not this one".
    return wav(render({{0.00, 0.28, 392.0, 0.3}, {0.16, 0.36, 311.1, 0.3}}, 0.55));
}

void writeAnswerSounds(const QString& demoFolder, IniDocument& ini)
{
    if (!QDir(demoFolder).mkpath(QStringLiteral("Sounds")))
        throw GenerationError(QStringLiteral("cannot create %1/Sounds").arg(demoFolder));
    const QString right = QStringLiteral("Sounds/right.wav");
    const QString wrong = QStringLiteral("Sounds/wrong.wav");
    writeFile(demoFolder + QLatin1Char('/') + right, rightChimeWav());
    writeFile(demoFolder + QLatin1Char('/') + wrong, wrongToneWav());
    ini.setValue(QStringLiteral("RightSound"), windowsPath(right));
    ini.setValue(QStringLiteral("WrongSound"), windowsPath(wrong));
    ini.setValue(QStringLiteral("Feedback"), 1);
}

} // namespace make_demo
