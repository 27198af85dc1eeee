#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QDialog>
#include <QTimer>

class QAudioSource;
class QIODevice;
class QLabel;
class QProgressBar;
class QPushButton;

namespace platform {
class SoundPlayer;
}

namespace editor {

// Records a picture's name from the microphone: Record, Stop (or ten seconds),
// Listen, then Keep or Record again. A level meter shows that the microphone
// hears. The recording is written as a WAV file for the document to keep.
class SoundRecorder : public QDialog {
    Q_OBJECT
public:
    SoundRecorder(const QString& pictureName, platform::SoundPlayer& player, QWidget* parent = nullptr);
    ~SoundRecorder() override;

    // Why nothing can be recorded on this computer, or an empty text.
    static QString unavailableReason();

    void startRecording();
    void stopRecording();
    // The WAV file of the last recording; empty before one is made.
    QString recordingFile() const { return file_; }

private:
    void meter();
    void updateButtons();

    platform::SoundPlayer& player_;
    QAudioFormat format_;
    QAudioSource* source_ = nullptr;
    QTimer poll_;
    QByteArray samples_;
    QIODevice* input_ = nullptr;
    qsizetype metered_ = 0;
    QString file_;
    QString folder_;
    QProgressBar* level_;
    QLabel* status_;
    QPushButton* record_;
    QPushButton* stop_;
    QPushButton* listen_;
    QPushButton* keep_;
};

// The 16-bit PCM samples as a WAV file.
QByteArray wavFile(const QByteArray& samples, const QAudioFormat& format);

} // namespace editor
