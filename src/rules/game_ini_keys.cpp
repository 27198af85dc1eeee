/*
 * Builds the composed names of Game.ini by putting the caller's number, or a button and its look,
 * into a fixed pattern. The functions neither check the number's range nor look whether the file
 * has such a key.
 */
#include "rules/game_ini_keys.h"

namespace rules::keys {

QString gameSection(int game)
{
    return QStringLiteral("Game%1").arg(game);
}
QString categorySection(int category)
{
    return QStringLiteral("Category%1").arg(category);
}
QString itemsCountKey(int category)
{
    return QStringLiteral("Category%1ItemsCount").arg(category);
}
QString itemFileKey(int item)
{
    return QStringLiteral("Item%1File").arg(item);
}
QString itemNameKey(int item)
{
    return QStringLiteral("Item%1Name").arg(item);
}
QString itemSoundKey(int item)
{
    return QStringLiteral("Item%1Sound").arg(item);
}
QString gameNameKey(int game)
{
    return QStringLiteral("Game%1Name").arg(game);
}
QString resultKey(int verdict)
{
    return QStringLiteral("Result%1").arg(verdict);
}

QString lookSuffix(Look look)
{
    // Indexed by the value of Look, so the entries must keep the enum's order: Normal, Over,
    // Press.
    static const QString suffixes[] = {QString(), QStringLiteral("Over"), QStringLiteral("Press")};
    return suffixes[static_cast<int>(look)];
}
QString buttonKey(const QString& button, Look look)
{
    // "Game1" with Look::Press gives "Game1ButtonPress".
    return button + QStringLiteral("Button") + lookSuffix(look);
}

} // namespace rules::keys
