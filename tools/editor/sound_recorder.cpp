/*
 * Captures 16-bit mono sound into memory and saves each finished take as a WAV file in a temporary
 * folder. While source_ is set a recording runs: startRecording sets it, and meter gathers the
 * bytes, moves the level bar and calls stopRecording at the time limit. stopRecording writes the
 * take and clears source_, from which updateButtons derives the buttons. The folder goes with the
 * dialog, so the caller must copy the kept file before destroying it.
 */
#include "sound_recorder.h"

#include "platform/sound_player.h"
#include "rules/sound_limits.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace editor {

// Writes a 44-byte header followed by the samples, which must already be 16-bit little-endian. The
// format supplies only the rate and channel count; the sample size is fixed here.
QByteArray wavFile(const QByteArray& samples, const QAudioFormat& format)
{
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto tag = [&](const char* text) { out.writeRawData(text, 4); };
    const quint16 channels = quint16(format.channelCount());
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44100 bytes of sound give 44136 here and a
    // file of 44144.
    out << quint32(36 + samples.size());
    tag("WAVE");
    tag("fmt ");
    // In order: the chunk length, 1 for plain PCM, channels, rate, bytes per second, bytes per
    // frame and bits per sample. At 22050 Hz mono that is 44100 bytes per second and 2 per frame.
    // The integer widths matter, as the stream writes each at its full size.
    out << quint32(16) << quint16(1) << channels << quint32(format.sampleRate())
        << quint32(format.sampleRate() * channels * 2) << quint16(channels * 2) << quint16(16);
    tag("data");
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
    return wav;
}

QString SoundRecorder::unavailableReason()
{
    if (QMediaDevices::audioInputs().isEmpty())
        return tr("No microphone was found on this computer; connect one to record names.");
    return {};
}

SoundRecorder::SoundRecorder(const QString& pictureName, platform::SoundPlayer& player, QWidget* parent)
    : QDialog(parent), player_(player)
{
    setWindowTitle(tr("Record the name of \"%1\"").arg(pictureName));
    // Mono 16-bit at this rate takes 44100 bytes per second, so ten seconds fill 441000 bytes.
    // meter and wavFile both rely on two-byte samples.
    format_.setSampleRate(22050);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Int16);
    // The process number keeps two running editors from sharing, and deleting, each other's
    // folder.
    folder_ = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                  .filePath(QStringLiteral("picture-games-recording-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Say the name clearly, close to the microphone (at most 10 seconds).")));
    level_ = new QProgressBar;
    level_->setRange(0, 100);
    level_->setTextVisible(false);
    level_->setObjectName(QStringLiteral("level"));
    layout->addWidget(level_);
    status_ = new QLabel;
    layout->addWidget(status_);
    auto* buttons = new QDialogButtonBox;
    record_ = buttons->addButton(tr("Record"), QDialogButtonBox::ActionRole);
    stop_ = buttons->addButton(tr("Stop"), QDialogButtonBox::ActionRole);
    listen_ = buttons->addButton(tr("Listen"), QDialogButtonBox::ActionRole);
    keep_ = buttons->addButton(tr("Keep"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(record_, &QPushButton::clicked, this, &SoundRecorder::startRecording);
    connect(stop_, &QPushButton::clicked, this, &SoundRecorder::stopRecording);
    connect(listen_, &QPushButton::clicked, this, [this] { player_.play(file_); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&poll_, &QTimer::timeout, this, &SoundRecorder::meter);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    updateButtons();
}

SoundRecorder::~SoundRecorder()
{
    if (source_)
        source_->stop();
    // The recording has been copied into the game folder, if kept.
    QDir(folder_).removeRecursively();
}

void SoundRecorder::startRecording()
{
    // Ends and saves a take still running, which is what pressing Record during a recording does.
    // It must come before the samples are cleared.
    stopRecording();
    samples_.clear();
    metered_ = 0;
    source_ = new QAudioSource(QMediaDevices::defaultAudioInput(), format_, this);
    // What the microphone hears is collected as it comes and on a timer, which
    // also moves the level meter and keeps the time limit.
    input_ = source_->start();
    if (!input_ || source_->error() != QAudio::NoError) {
        status_->setText(tr("The microphone cannot be opened."));
        delete source_;
        source_ = nullptr;
        input_ = nullptr;
        return;
    }
    connect(input_, &QIODevice::readyRead, this, &SoundRecorder::meter);
    poll_.start(50);
    status_->setText(tr("Recording…"));
    record_->setText(tr("Record again"));
    updateButtons();
}

void SoundRecorder::meter()
{
    // A timer tick or readyRead may still arrive after stopRecording has cleared input_.
    if (!input_)
        return;
    samples_ += input_->readAll();
    if (samples_.size() == metered_) {
        // Sound comes in pieces; between them the meter falls back slowly.
        level_->setValue(std::max(0, level_->value() - 5));
    } else {
        int peak = 0;
        const auto* values = reinterpret_cast<const qint16*>(samples_.constData());
        // metered_ counts bytes, so half of it is the index of the first sample not yet measured.
        // If it is 4410 and the size is now 8820, samples 2205 to 4409 are looked at. The cast to
        // int comes before abs because -32768 has no positive qint16.
        for (qsizetype i = metered_ / 2; i < samples_.size() / 2; ++i)
            peak = std::max(peak, std::abs(int(values[i])));
        metered_ = samples_.size();
        // In decibels, as ears hear: a quiet voice moves the meter too.
        const double decibels = 20 * std::log10(std::max(peak, 1) / 32768.0);
        // Maps -60 to 0 dB onto 0 to 100. A peak of 3277 is about a tenth of full scale, -20 dB,
        // and shows 66. Silence counts as a peak of 1, since the logarithm of 0 has no finite
        // value, and is clamped to 0.
        level_->setValue(int(std::clamp((decibels + 60) / 60 * 100, 0.0, 100.0)));
    }
    // bytesForDuration takes microseconds, hence the factor of 1000 on the milliseconds.
    if (samples_.size() >= format_.bytesForDuration(rules::kLongestSoundMs * 1000))
        stopRecording();
}

void SoundRecorder::stopRecording()
{
    // Makes a second call harmless, and lets startRecording call this when nothing is running.
    if (!source_)
        return;
    // Fetches the last bytes while the source is still open; its device is of no use after the
    // stop.
    samples_ += input_->readAll();
    poll_.stop();
    input_ = nullptr;
    source_->stop();
    // Deletion waits for the event loop, because this may run inside meter, called by a signal of
    // the source's own device.
    source_->deleteLater();
    source_ = nullptr;
    level_->setValue(0);
    // The last piece read can pass the limit, and the document refuses a sound that is too long.
    samples_.truncate(format_.bytesForDuration(rules::kLongestSoundMs * 1000));
    // A new file each time, so that a player still holding the last one is not disturbed.
    static int take = 0;
    // The counter is shared by all dialogs of the process, as they use the same folder name, so no
    // take reuses an earlier name.
    QFile file(QDir(folder_).filePath(QStringLiteral("take%1.wav").arg(++take)));
    if (!samples_.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(wavFile(samples_, format_)) > 0) {
        file_ = file.fileName();
        // durationForBytes gives microseconds: 66150 bytes are 1500000, shown as 1.5 s.
        status_->setText(tr("Recorded %1 s.").arg(format_.durationForBytes(samples_.size()) / 1e6, 0, 'f', 1));
    } else {
        status_->setText(tr("Nothing was recorded."));
    }
    updateButtons();
}

void SoundRecorder::updateButtons()
{
    const bool recording = source_ != nullptr;
    stop_->setEnabled(recording);
    listen_->setEnabled(!recording && !file_.isEmpty());
    keep_->setEnabled(!recording && !file_.isEmpty());
}

} // namespace editor
