#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class T_Main;
namespace platform {
class Image;
}

// The items the keyboard focus moves over on each screen, in their fixed
// order: the menu's four game buttons, then Close (left out while scanning,
// unless [Access] ScanClose=1 keeps it); Yes and No, or Ok; on a
// game screen the tiles by number, then Change while it shows, then Back.
// Items are named by their images, except the close button, which is three
// images of which one shows at a time and is the item "imClose".
namespace focus_order {

inline QString closeButton()
{
    return QStringLiteral("imClose");
}

// The visible items of a screen (0 the menu, 1 to 4 the games, 5 the
// information and result screen), in focus order.
QStringList itemsOf(const T_Main& window, int screen);

// Whether the menu's Close button is in the focus order now.
bool closeInOrder(const T_Main& window);

// The image that stands for an item now; for the close button the one of
// its three images that shows, or nullptr when none does.
platform::Image* imageOf(const T_Main& window, const QString& item);

// The item an image stands for: its name, or "imClose" for a close image.
QString itemOf(const platform::Image& image);

// Tiles have no hovered look, so a focused tile is framed instead.
bool isTile(const QString& item);

// The screen's background image: the pointer over it resets the buttons.
QString backgroundOf(int screen);

// The item whose centre lies nearest `from` in `direction` (one of the four
// unit steps), counting a step sideways twice; empty when none lies that way.
QString nearestInDirection(const T_Main& window, const QStringList& items, const QString& from, QPoint direction);

} // namespace focus_order
