#pragma once

#include "platform/timer.h"

#include <QPointer>

class AnswerMark;
class PictureSounds;
class T_Main;

// How a right or a wrong choice is answered, by [Main] Feedback: the sound
// (RightSound, WrongSound) and, with Feedback=1, a mark on the chosen tile
// for at most feedback_settings::kMarkMs. The board goes on at once, so a
// child who plays fast plays as fast as without it.
class AnswerFeedback {
public:
    AnswerFeedback(const T_Main& window, PictureSounds& sounds);
    ~AnswerFeedback();

    // The child chose `tile`, rightly or not.
    void answered(QWidget& tile, bool right);

    // The mark while it shows; for tests.
    const AnswerMark* shownMark() const;

private:
    const T_Main& window_;
    PictureSounds& sounds_;
    QPointer<AnswerMark> mark_; // a child of the tile it was last shown on
    platform::Timer markTimer_;
};
