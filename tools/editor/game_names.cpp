/*
 * Turns the numbers and key stems used in Game.ini into words for the editor's windows. A skin key
 * is cut into a button stem and a look; the stem is titled through the button table or, for a
 * game's button, through the game names. Text that is not recognised as a key or button comes back
 * as it was given.
 */
#include "game_names.h"

#include <QCoreApplication>

namespace editor {

QString gameName(int game)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("GameNames", "Match the category"),
        QT_TRANSLATE_NOOP("GameNames", "Find the pair"),
        QT_TRANSLATE_NOOP("GameNames", "Odd one out?"),
        QT_TRANSLATE_NOOP("GameNames", "What changed?"),
    };
    if (game < 1 || game > 4)
        return {};
    return QCoreApplication::translate("GameNames", names[game - 1]);
}

} // namespace editor

namespace editor {

QString buttonTitle(const QString& button)
{
    static const char* const words[][2] = {
        {"Close", QT_TRANSLATE_NOOP("GameNames", "Close (menu)")},
        {"Back", QT_TRANSLATE_NOOP("GameNames", "Back (in a game)")},
        {"Change", QT_TRANSLATE_NOOP("GameNames", "Change (\"What changed?\")")},
        {"Yes", QT_TRANSLATE_NOOP("GameNames", "Yes (start the game)")},
        {"No", QT_TRANSLATE_NOOP("GameNames", "No (back to the menu)")},
        {"Ok", QT_TRANSLATE_NOOP("GameNames", "Ok (after the result)")},
    };
    // A fifth character that is no digit gives -1, and gameName() answers that, like 0 or 5 to 9,
    // with an empty text.
    if (button.size() == 5 && button.startsWith(QLatin1String("Game")))
        return gameName(button.back().digitValue());
    for (const auto& word : words) {
        if (button.compare(QLatin1String(word[0]), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("GameNames", word[1]);
    }
    return button;
}

QString skinKeyTitle(const QString& key)
{
    if (key.compare(QLatin1String("BackGroundPicture"), Qt::CaseInsensitive) == 0)
        return QCoreApplication::translate("GameNames", "Background");
    const qsizetype at = key.indexOf(QLatin1String("Button"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return key;
    // 6 is the length of "Button": "Game2ButtonOver" splits at 5 into "Game2" and "over", giving
    // "Find the pair, pointer over it".
    const QString look = key.mid(at + 6).toLower();
    const QString button = buttonTitle(key.left(at));
    if (look == QLatin1String("over"))
        return QCoreApplication::translate("GameNames", "%1, pointer over it").arg(button);
    if (look == QLatin1String("press"))
        return QCoreApplication::translate("GameNames", "%1, pressed").arg(button);
    return button;
}

} // namespace editor
