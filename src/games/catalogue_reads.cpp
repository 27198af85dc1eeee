#include "games/catalogue_reads.h"

#include "app/t_main.h"
#include "games/catalogue.h"

int readCategoryCount(const T_Main& window, const char* game, int needed)
{
    const int count = window.GetINIInteger(QStringLiteral("Main"), QStringLiteral("CategoryCount"));
    if (count < needed) {
        throw CatalogueError(CatalogueText::tr("%1 needs at least %n categories; the catalogue has %2", "", needed)
                                 .arg(CatalogueText::tr(game))
                                 .arg(count));
    }
    return count;
}

int readItemCount(const T_Main& window, const char* game, int category)
{
    const int count = window.GetINIInteger(QStringLiteral("Category"), QStringLiteral("Category%1ItemsCount").arg(category));
    if (count < 1) {
        throw CatalogueError(CatalogueText::tr("%1 needs at least 1 picture in category %2; it has %3")
                                 .arg(CatalogueText::tr(game))
                                 .arg(category)
                                 .arg(count));
    }
    return count;
}

QString itemPictureFile(const T_Main& window, int category, int item)
{
    return window.GetINIString(QStringLiteral("Category%1").arg(category), QStringLiteral("Item%1File").arg(item));
}
