#pragma once

#include <QString>
#include <stdexcept>

namespace make_demo {

// Anything that would leave the demo incomplete or wrong stops the whole run:
// a half-drawn demo must never reach a build folder quietly.
class GenerationError : public std::runtime_error {
public:
    explicit GenerationError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace make_demo
