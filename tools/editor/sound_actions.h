#pragma once

#include <QObject>
#include <memory>

class QAction;

namespace platform {
class SoundPlayer;
}

namespace editor {

class EditorWindow;

// The Sound menu and toolbar for the chosen picture: record its name, choose
// a sound file, listen, remove. Each change is an undoable edit of the
// document.
class SoundActions : public QObject {
    Q_OBJECT
public:
    explicit SoundActions(EditorWindow& window);
    ~SoundActions() override;

    QAction* recordAction() const { return record_; }
    // Tests listen through a player of their own.
    void useSoundPlayer(platform::SoundPlayer& player) { player_ = &player; }

private:
    struct Chosen {
        int category = -1;
        int item = -1;
    };
    Chosen chosen() const;
    void updateActions();
    void record();
    void choose();
    void listen();
    void remove();
    void report(const QString& refusal);
    platform::SoundPlayer& player();

    EditorWindow& window_;
    std::unique_ptr<platform::SoundPlayer> systemPlayer_;
    platform::SoundPlayer* player_ = nullptr;
    QAction* record_;
    QAction* choose_;
    QAction* listen_;
    QAction* remove_;
};

} // namespace editor
