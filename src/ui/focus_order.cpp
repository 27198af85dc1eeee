/*
 * Turns a screen number into the items the focus can reach, and maps items to images and back.
 * candidatesOf() gives the fixed order, itemsOf() drops what is hidden, and nearestInDirection()
 * chooses from such a list by geometry. Visibility and settings are read on each call, so a list
 * holds only for the moment it was made.
 */
#include "ui/focus_order.h"

#include "app/t_main.h"
#include "config/access_settings.h"
#include "rules/game_ini_keys.h"
#include "rules/screens.h"

#include <limits>

namespace focus_order {

namespace {

const auto& kBackgrounds = rules::kScreenBackgrounds;

QStringList candidatesOf(const T_Main& window, int screen)
{
    if (screen == 0) {
        QStringList buttons = {"imGame1Sel", "imGame2Sel", "imGame3Sel", "imGame4Sel"};
        if (closeInOrder(window))
            buttons << closeButton();
        return buttons;
    }
    if (screen == 5)
        return {"imYes", "imNo", "imOk"};
    if (screen < 1 || screen > 4)
        return {};
    QStringList items;
    const int tiles = screen <= 2 ? 9 : 4;
    for (int tile = 1; tile <= tiles; ++tile) {
        if (screen == 1 && tile == 5)
            continue; // the sample is looked at, not chosen
        items << QStringLiteral("imGame%1%2").arg(screen).arg(tile);
    }
    if (screen == 4)
        items << QStringLiteral("imGame4Change");
    items << QStringLiteral("imGame%1Back").arg(screen);
    return items;
}

// The item must have an image at this moment, as those from itemsOf() do, since the pointer is
// used unchecked. Window coordinates make centres comparable whatever the images' parents.
QPoint centreOf(const T_Main& window, const QString& item)
{
    const platform::Image* image = imageOf(window, item);
    return image->mapTo(&window, image->rect().center());
}

} // namespace

QStringList itemsOf(const T_Main& window, int screen)
{
    QStringList visible;
    for (const QString& item : candidatesOf(window, screen)) {
        const platform::Image* image = imageOf(window, item);
        // isHidden() asks about the image itself and not its parents, so the items of a panel that
        // is not on screen still count.
        if (image && !image->isHidden())
            visible << item;
    }
    return visible;
}

bool closeInOrder(const T_Main& window)
{
    const QString section = access_settings::section();
    return access_settings::closeInFocusOrder(
        access_settings::scanInterval(window.GetINIInteger(section, rules::keys::kScanInterval)),
        window.GetINIInteger(section, rules::keys::kScanClose));
}

platform::Image* imageOf(const T_Main& window, const QString& item)
{
    if (item != closeButton())
        return &window.image(item);
    for (int look = 1; look <= 3; ++look) {
        platform::Image& image = window.image(closeButton() + QString::number(look));
        if (!image.isHidden())
            return &image;
    }
    return nullptr;
}

QString itemOf(const platform::Image& image)
{
    const QString name = image.objectName();
    return name.startsWith(closeButton()) ? closeButton() : name;
}

bool isTile(const QString& item)
{
    // The prefix and two digits, game and tile, make eight characters: imGame13 passes, imGame1Sel
    // and imGame4Back are longer.
    return item.size() == 8 && item.startsWith(QStringLiteral("imGame"));
}

QString backgroundOf(int screen)
{
    return screen >= 0 && screen <= 5 ? QString::fromLatin1(kBackgrounds[screen]) : QString();
}

QString nearestInDirection(const T_Main& window, const QStringList& items, const QString& from, QPoint direction)
{
    const QPoint start = centreOf(window, from);
    QString nearest;
    long long best = std::numeric_limits<long long>::max();
    for (const QString& item : items) {
        if (item == from)
            continue;
        const QPoint step = centreOf(window, item) - start;
        const long long along = 1LL * step.x() * direction.x() + 1LL * step.y() * direction.y();
        if (along <= 0)
            continue;
        // For direction (1, 0), a step of (100, 30) is 100 along and 30 aside, a distance of 160,
        // so a step of (150, 0) wins with 150.
        const long long aside = std::abs(1LL * step.x() * direction.y() - 1LL * step.y() * direction.x());
        const long long distance = along + 2 * aside;
        // On a tie the item earlier in the list stays.
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

} // namespace focus_order
