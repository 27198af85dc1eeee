#include "games/shown_item.h"

#include "app/t_main.h"
#include "games/catalogue_reads.h"
#include "platform/load_error.h"
#include "rules/game_ini_keys.h"

#include <QLoggingCategory>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>

Q_LOGGING_CATEGORY(boardPictureLog, "picture-games.pictures")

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

void loadItemPictureOrName(const T_Main& window, platform::Image& tile, const QString& file, CatalogueItem item)
{
    try {
        loadItemPicture(tile, file, item);
    } catch (const platform::PictureLoadError& error) {
        // NOTE: a message box would stop the child's play and, left open,
        // let a second click count the same task twice; the tile names its
        // picture instead, and the adult finds the reason in the log.
        qCWarning(boardPictureLog).noquote() << error.what() << "- the tile shows the picture's name instead";
        showNameInstead(tile, itemName(window, item));
        recordShownItem(tile, item);
    }
}

void showNameInstead(platform::Image& tile, const QString& name)
{
    platform::Picture picture;
    picture.pixels = QImage(std::max(tile.width(), 64), std::max(tile.height(), 64), QImage::Format_RGB32);
    picture.pixels.fill(QColor(250, 250, 245));
    QPainter painter(&picture.pixels);
    const QRect room = picture.pixels.rect().adjusted(8, 8, -8, -8);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = painter.font();
    // As large as reads from afar, and small enough that a long word fits whole.
    for (int size = std::max(12, picture.pixels.height() / 7); size >= 8; --size) {
        font.setPixelSize(size);
        if (room.contains(QFontMetrics(font).boundingRect(room, flags, name)))
            break;
    }
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(room, flags, name);
    painter.end();
    tile.setPicture(picture);
}

void recordShownItem(platform::Image& tile, CatalogueItem item)
{
    tile.setProperty(kItemProperty, QPoint(item.category, item.item));
}

CatalogueItem shownItem(const platform::Image& tile)
{
    // With no recorded property, toPoint() gives (0, 0), so the item comes back as {0, 0}.
    const QPoint pair = tile.property(kItemProperty).toPoint();
    return {pair.x(), pair.y()};
}

QString itemName(const T_Main& window, CatalogueItem item)
{
    return window.GetINIString(rules::keys::categorySection(item.category), rules::keys::itemNameKey(item.item));
}
