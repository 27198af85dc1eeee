#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform {
class SystemSpeaker;
}

namespace editor {

class DescriptionEdit;
class GameDocument;

// The texts and numbers of the four games and of the result screen: each
// field writes its key when the user is done with it, and shows the file again
// after an undo.
class GameSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit GameSettingsPage(GameDocument* document, QWidget* parent = nullptr);
    ~GameSettingsPage() override;

    // Brings the field of a key into view and gives it the focus.
    void showKey(const QString& section, const QString& key);

signals:
    void refused(const QString& reason);
    // Something is being typed that is not in the document yet.
    void typing();

private:
    struct GameFields {
        DescriptionEdit* info = nullptr;
        QSpinBox* repeat = nullptr;
        QSpinBox* time1 = nullptr;
        QSpinBox* time2 = nullptr;
        QLabel* timeRule = nullptr;
    };
    QWidget* gameBox(int game);
    QWidget* resultBox();
    QWidget* accessBox();
    // "Check the voice": says a sample with the file's voice and rate, and
    // tells whether it was heard or why not.
    QWidget* voiceCheckRow();
    void checkVoice();
    void showVoiceState();
    // `words` name the field in the undo menu: "Change <words>".
    QLineEdit* textField(const QString& section, const QString& key, const QString& words);
    DescriptionEdit* descriptionField(const QString& section, const QString& words);
    QSpinBox* numberField(const QString& section, const QString& key, int minimum, int maximum, const QString& words);
    // A key the game switches on with 1 and off with anything else.
    QCheckBox* switchField(const QString& section, const QString& key, const QString& label);
    void write(const QString& section, const QString& key, const QString& value, const QString& words = {});
    void showSizeUnit();
    void load();
    void chooseColor();

    // A field and the key it shows.
    struct Binding {
        QString section;
        QString key;
        QLineEdit* text = nullptr;
        QSpinBox* number = nullptr;
        QCheckBox* toggle = nullptr;
        DescriptionEdit* description = nullptr;
    };

    GameDocument* document_;
    std::vector<Binding> bindings_;
    GameFields games_[4];
    QLineEdit* results_[3] = {};
    QFontComboBox* font_ = nullptr;
    QLabel* fontShown_ = nullptr;
    QSpinBox* size_ = nullptr;
    QPushButton* color_ = nullptr;
    std::unique_ptr<platform::SystemSpeaker> speaker_;
    QLabel* voiceState_ = nullptr;
    QTimer voicePoll_;
    QElapsedTimer voiceCheckStarted_;
    int voiceChecked_ = 0; // texts begun before the sample
};

} // namespace editor
