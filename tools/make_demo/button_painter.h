#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace make_demo {

// Every button look is stored at the proportions the game shows it at.
constexpr int kButtonWidth = 552;
constexpr int kButtonHeight = 122;

enum class ButtonState { Normal, Hovered, Pressed };

struct ButtonDesign {
    QString caption;
    QColor colour;
    QFont font;
    // What lies behind the button on screen, already scaled to the button's
    // size; it fills the corners, since a bitmap has no transparency.
    QImage backdrop;
};

// Draws one look of a rounded, raised button: normal in its own bright colour,
// hovered lighter with a glowing rim, pressed darker and pushed down.
QImage paintButton(const ButtonDesign& design, ButtonState state);

} // namespace make_demo
