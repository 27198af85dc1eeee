/*
 * Turns the Feedback text into two switches; text that does not convert equals neither number and
 * takes the defaults.
 */
#include "config/feedback_settings.h"

#include "platform/ini_file.h"

namespace feedback_settings {

Feedback feedback(const QString& text)
{
    const auto value = platform::ini::toInteger(text);
    if (value == 1)
        return {true, true};
    if (value == 0)
        return {false, false};
    return {};
}

} // namespace feedback_settings
