#pragma once

#include "rules/game_ini_keys.h"

#include <QColor>
#include <QString>

// The keys of section [Access], for playing without a mouse. Every key is
// optional: a Game.ini without them plays with the pointer alone, as always.
// The game and the checker both read the values through these functions.
namespace access_settings {

inline QString section()
{
    return rules::keys::kAccess;
}

// ScanInterval: milliseconds between two moves of the focus when scanning
// for a one-switch player. Missing, 0 or negative: no scanning. Moves
// quicker than kFastestScanMs cannot be followed, let alone answered with a
// switch, so shorter intervals are taken as that.
constexpr int kFastestScanMs = 200;
int scanInterval(int value); // 0 when scanning is off

// ScanClose: 1 keeps the menu's Close button in the order the focus moves
// over while scanning; missing or anything else leaves it out, so that a
// switch never ends the program by accident. Without scanning Close is
// always in the order.
bool closeInFocusOrder(int scanIntervalMs, int scanClose);

// Speak and SpeakNames: 1 switches them on, anything else leaves them off.
bool switchedOn(int value);

// RecordedNames: only a written 0 silences the pictures' recordings; a
// folder with recordings plays them without any key.
bool recordedNamesOn(const QString& text);

// Rate: speed of speech from -10 (slowest) to 10 (fastest); 0 is the
// engine's normal speed, and values outside are taken as the nearest end.
constexpr int kSlowestRate = -10;
constexpr int kFastestRate = 10;
int speechRate(int value);

// FocusWidth: thickness in pixels of the frame around a focused tile.
// Missing, 0 or negative: the default; above kWidestFocus: that.
constexpr int kDefaultFocusWidth = 10;
constexpr int kWidestFocus = 40;
int focusWidth(int value);

// FocusColor: the frame's colour, 00BBGGRR like TextColor. Missing, empty or
// not a number: a strong orange, edged dark so it shows on any picture.
QColor defaultFocusColor();
QColor focusColor(const QString& text);

} // namespace access_settings
