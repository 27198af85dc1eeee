/*
 * Turns raw [Access] values into ones within fixed limits, with defaults where a value cannot be
 * used.
 */
#include "config/access_settings.h"

#include "platform/ini_file.h"
#include "rules/bgr_colour.h"

#include <algorithm>

namespace access_settings {

int scanInterval(int value)
{
    // 50 becomes 200, 700 stays, -5 becomes 0.
    return value <= 0 ? 0 : std::max(value, kFastestScanMs);
}

bool closeInFocusOrder(int scanIntervalMs, int scanClose)
{
    // Expects the result of scanInterval(), since a raw negative interval would not count as off
    // here.
    return scanIntervalMs == 0 || scanClose == 1;
}

bool switchedOn(int value)
{
    return value == 1;
}

bool recordedNamesOn(const QString& text)
{
    // Text that does not convert gives an empty optional, which differs from 0, so recordings stay
    // on.
    return platform::ini::toInteger(text) != 0;
}

int speechRate(int value)
{
    return std::clamp(value, kSlowestRate, kFastestRate);
}

int focusWidth(int value)
{
    return value <= 0 ? kDefaultFocusWidth : std::min(value, kWidestFocus);
}

QColor defaultFocusColor()
{
    return QColor(255, 140, 0);
}

QColor focusColor(const QString& text)
{
    const auto value = platform::ini::toInteger(text);
    if (!value)
        return defaultFocusColor();
    const rules::Rgb rgb = rules::rgbFromBgr(*value);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace access_settings
