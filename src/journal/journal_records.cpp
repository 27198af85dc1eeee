/*
 * Gives the word stored for each way of choosing; a value outside the enum also becomes "mouse".
 */
#include "journal/journal_records.h"

namespace journal {

QString inputName(Input input)
{
    switch (input) {
    case Input::Keyboard:
        return QStringLiteral("keyboard");
    case Input::Switch:
        return QStringLiteral("switch");
    case Input::Mouse:
        break;
    }
    return QStringLiteral("mouse");
}

} // namespace journal
