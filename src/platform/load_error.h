#pragma once

#include "platform/picture_text.h"

#include <QString>
#include <stdexcept>

namespace platform {

// A step of the program could not get what it needed from outside (a picture
// file, a large enough catalogue). The event dispatcher reports it in a message
// box and skips the rest of the handler that threw it.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A picture file that cannot be shown: empty path, unknown extension, missing,
// unreadable or damaged file. The message names the path and the reason.
class PictureLoadError : public LoadError {
public:
    PictureLoadError(const QString& path, const QString& reason)
        : LoadError(PictureText::tr("Cannot load the picture \"%1\": %2").arg(path, reason)),
          path_(path),
          reason_(reason)
    {
    }
    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

} // namespace platform
