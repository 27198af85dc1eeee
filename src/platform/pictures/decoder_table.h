#pragma once

#include "platform/picture.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace platform::pictures {

using DecodeFunction = Picture (*)(const QByteArray& bytes, QSize shownSize);

// The decoder for a file extension (without the dot, any case), or nullptr.
DecodeFunction decoderForExtension(const QString& extension);

} // namespace platform::pictures
