#include "games/catalogue_reads.h"

#include "app/t_main.h"
#include "games/catalogue.h"

int readCategoryCount(const T_Main& window, const QString& game, int needed)
{
    const int count = window.GetINIInteger(QStringLiteral("Main"), QStringLiteral("CategoryCount"));
    if (count < needed) {
        const QString categories = needed == 1 ? QStringLiteral("1 category") : QStringLiteral("%1 categories").arg(needed);
        throw CatalogueError(QStringLiteral("%1 needs at least %2; the catalogue has %3").arg(game, categories).arg(count));
    }
    return count;
}

int readItemCount(const T_Main& window, const QString& game, int category)
{
    const int count = window.GetINIInteger(QStringLiteral("Category"), QStringLiteral("Category%1ItemsCount").arg(category));
    if (count < 1) {
        throw CatalogueError(QStringLiteral("%1 needs at least 1 picture in category %2; it has %3")
                                 .arg(game)
                                 .arg(category)
                                 .arg(count));
    }
    return count;
}

QString itemPictureFile(const T_Main& window, int category, int item)
{
    return window.GetINIString(QStringLiteral("Category%1").arg(category), QStringLiteral("Item%1File").arg(item));
}
