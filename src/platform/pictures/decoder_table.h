#pragma once

#include "platform/picture.h"
#include "platform/pictures/decode_control.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace platform::pictures {

using DecodeFunction = Picture (*)(const QByteArray& bytes, QSize shownSize, const DecodeControl& control);

// The decoder for a file extension (without the dot, any case), or nullptr.
DecodeFunction decoderForExtension(const QString& extension);

// True for the decoders that have the metafile helper draw (WMF, EMF): they
// wait for another process, for seconds when it is slow.
bool decodesInHelper(DecodeFunction decode);

} // namespace platform::pictures
