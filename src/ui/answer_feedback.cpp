/*
 * Answers a choice in two steps: answered() passes the outcome to the sounds first, then, when the
 * setting allows marks, lays one reused mark over the tile and starts a timer that stops itself at
 * its first tick and hides the mark.
 */
#include "ui/answer_feedback.h"

#include "app/t_main.h"
#include "config/feedback_settings.h"
#include "rules/game_ini_keys.h"
#include "ui/answer_mark.h"
#include "ui/picture_sounds.h"

AnswerFeedback::AnswerFeedback(const T_Main& window, PictureSounds& sounds)
    : window_(window), sounds_(sounds), markTimer_(QStringLiteral("tmAnswerMark"), window.clock())
{
    markTimer_.setInterval(feedback_settings::kMarkMs);
    markTimer_.onTick = [this](platform::Timer* timer) {
        timer->setEnabled(false);
        if (mark_)
            mark_->hide();
    };
}

AnswerFeedback::~AnswerFeedback()
{
    // The mark belongs to a tile, which the window destroys.
    markTimer_.setEnabled(false);
}

void AnswerFeedback::answered(QWidget& tile, bool right)
{
    sounds_.answerClicked(right);
    if (!feedback_settings::feedback(window_.GetINIString(rules::keys::kMain, rules::keys::kFeedback)).marks)
        return;
    // The pointer turns null when the tile holding the mark is destroyed, and a fresh mark is made
    // then.
    if (!mark_)
        mark_ = new AnswerMark;
    mark_->showOver(tile, right);
    // A new mark has its own full time.
    markTimer_.setEnabled(false);
    markTimer_.setEnabled(true);
}

const AnswerMark* AnswerFeedback::shownMark() const
{
    return mark_ && mark_->isVisible() ? mark_.data() : nullptr;
}
