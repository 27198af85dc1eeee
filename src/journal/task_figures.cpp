/*
 * Derives the summary in one pass over the pictures and one over the choices, which must come in
 * the order they were made.
 */
#include "journal/task_figures.h"

namespace journal {

TaskFigures figuresOf(const QList<BoardPicture>& pictures, const QList<Choice>& choices)
{
    TaskFigures figures;
    for (const BoardPicture& picture : pictures) {
        if (picture.answer && (figures.answerTile == 0 || picture.tile < figures.answerTile))
            figures.answerTile = picture.tile;
    }
    figures.choices = int(choices.size());
    figures.firstRight = !choices.isEmpty() && choices.first().right;
    for (const Choice& choice : choices) {
        // Wrong, right at 900, right at 1500 gives wrong 1 and msToRight 900.
        if (!choice.right)
            ++figures.wrong;
        else if (!figures.msToRight)
            figures.msToRight = choice.ms;
    }
    return figures;
}

} // namespace journal
