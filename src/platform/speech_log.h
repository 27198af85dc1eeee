#pragma once

#include <QLoggingCategory>

namespace platform {

// Speech problems go to the log, never to the player: the program plays on
// silently.
Q_DECLARE_LOGGING_CATEGORY(speechLog)

} // namespace platform
