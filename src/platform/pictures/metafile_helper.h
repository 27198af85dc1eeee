#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform::pictures {

struct IsolationLimits;

// Metafiles are drawn by picture-games-metafile, a small program of our own:
// their libraries trust much of what they read, and libemf2svg tears down
// fontconfig under Qt's feet, so whatever goes wrong ends the helper, never
// the program. The helper reads the metafile on its standard input and writes
// the drawing as raw pixels, which the program checks before it trusts them.
enum class MetafileKind { Wmf, Emf };

// The helper's path: beside the program, in lib/picture-games/ for the tools
// installed in games/, or where the build put it.
QString metafileHelperPath();

// Has the helper draw `bytes` at `shownSize`. Throws DecodeFailure: with the
// helper's own reason when it gave one, else `failure` with the reason why
// the helper ended ("took too long", "crashed the reader (signal 11)"...).
QImage drawInMetafileHelper(MetafileKind kind, const QByteArray& bytes, QSize shownSize, const IsolationLimits& limits,
                            const QString& failure);

// The helper's answers.
QByteArray packDrawing(const QImage& drawing);
QByteArray packFailure(const QString& reason);

} // namespace platform::pictures
