#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// One game window at a time for a user: the first game to start holds a lock
// in the user's runtime folder and listens beside it; a game started while it
// runs tells it for which child and folder, and the first answers: brought to
// the front, or (for another child or folder, when the adult agrees) ended
// so the new one can take its place. Without this, every start from the
// editor or the desktop left one more full-screen window, and plays went
// under the wrong child.
class OneGameWindow final : public QObject {
public:
    struct Start {
        QString child;
        QString folder; // absolute
    };
    enum class Answer { BroughtToFront, FirstEnded, FirstKept };

    // `runtimeFolder` holds the lock and the socket; empty: the user's runtime folder.
    explicit OneGameWindow(QString runtimeFolder = {});
    ~OneGameWindow() override;

    // True when this game is the one to play: no other was running, or the
    // one running ended to make room. False when the one running stays (it
    // was brought to the front); `why` says so in plain words.
    bool claim(const Start& mine, QString* why);

    // Asked on the first game when another starts; runs on its thread.
    std::function<Answer(const Start& other)> onSecondStart;

private:
    void listen();
    void answerConnection();
    QString lockPath() const;
    QString socketPath() const;

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};
