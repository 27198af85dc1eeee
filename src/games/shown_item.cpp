#include "games/shown_item.h"

#include "app/t_main.h"
#include "games/catalogue_reads.h"
#include "rules/game_ini_keys.h"

#include <QPoint>

namespace {

// Kept on the image itself, so it goes wherever the image goes.
constexpr const char* kItemProperty = "catalogueItem";

} // namespace

void loadItemPicture(const T_Main& window, platform::Image& tile, CatalogueItem item)
{
    loadItemPicture(tile, itemPictureFile(window, item.category, item.item), item);
}

void loadItemPicture(platform::Image& tile, const QString& file, CatalogueItem item,
                     std::function<void()> ifFailedLater)
{
    tile.loadFromFile(file, std::move(ifFailedLater));
    recordShownItem(tile, item);
}

void recordShownItem(platform::Image& tile, CatalogueItem item)
{
    tile.setProperty(kItemProperty, QPoint(item.category, item.item));
}

CatalogueItem shownItem(const platform::Image& tile)
{
    const QPoint pair = tile.property(kItemProperty).toPoint();
    return {pair.x(), pair.y()};
}

QString itemName(const T_Main& window, CatalogueItem item)
{
    return window.GetINIString(rules::keys::categorySection(item.category), rules::keys::itemNameKey(item.item));
}
