#pragma once

#include <QString>
#include <stdexcept>

namespace platform::pictures {

// A decoder could not turn the bytes into pixels. Decoders know nothing of
// paths; loadPicture turns this into a PictureLoadError naming the file.
class DecodeFailure : public std::runtime_error {
public:
    explicit DecodeFailure(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

} // namespace platform::pictures
