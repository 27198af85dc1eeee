#include "journal/task_figures.h"

namespace journal {

TaskFigures figuresOf(const QList<Choice>& choices)
{
    TaskFigures figures;
    figures.choices = int(choices.size());
    figures.firstRight = !choices.isEmpty() && choices.first().right;
    for (const Choice& choice : choices) {
        if (!choice.right)
            ++figures.wrong;
        else if (!figures.msToRight)
            figures.msToRight = choice.ms;
    }
    return figures;
}

} // namespace journal
