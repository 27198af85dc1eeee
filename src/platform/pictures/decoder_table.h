#pragma once

#include "platform/picture.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace platform::pictures {

using DecodeFunction = Picture (*)(const QByteArray& bytes, QSize shownSize);

// The decoder for a file extension (without the dot, any case), or nullptr.
DecodeFunction decoderForExtension(const QString& extension);

// True for the extensions whose decoder forks a helper process (metafiles).
bool decodesInHelperProcess(const QString& extension);

// A decoder for the extension that needs nothing of the window toolkit, so
// that it may run while the toolkit is starting: it may refuse some files the
// full decoder takes. Nullptr when there is none.
DecodeFunction decoderBeforeToolkit(const QString& extension);

} // namespace platform::pictures
