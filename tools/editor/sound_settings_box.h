#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;

namespace editor {

class GameDocument;

// The folder's sounds in play: when the pictures' recorded names are heard,
// and how a right or a wrong choice is answered (a sound, a brief mark on the
// tile). Each field writes its key at once and shows the file again after an
// undo.
class SoundSettingsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit SoundSettingsBox(GameDocument* document, QWidget* parent = nullptr);

signals:
    void refused(const QString& reason);

private:
    QWidget* answerSoundRow(const QString& key);
    void chooseAnswerSound(const QString& key);
    void write(const QString& section, const QString& key, const QString& value, const QString& words);
    void report(const QString& refusal);
    void load();

    GameDocument* document_;
    QCheckBox* recordedNames_ = nullptr;
    QCheckBox* soundsAlways_ = nullptr;
    QComboBox* feedback_ = nullptr;
    QLabel* rightSound_ = nullptr;
    QLabel* wrongSound_ = nullptr;
};

} // namespace editor
