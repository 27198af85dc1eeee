#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform::pictures {

struct DecodeControl;
struct IsolationLimits;

// Metafiles are drawn by picture-games-metafile, a small program of our own:
// their libraries trust much of what they read, and libemf2svg tears down
// fontconfig under Qt's feet, so whatever goes wrong ends the helper, never
// the program. The helper reads the metafile on its standard input and writes
// the drawing as raw pixels, which the program checks before it trusts them.
enum class MetafileKind { Wmf, Emf };

// The helper's path: the one PICTURE_GAMES_METAFILE_HELPER names (for the
// tests and the build tree), else beside the program, else in
// lib/picture-games/ for the tools installed in games/. Where none is, the
// place beside the program, where it belongs.
QString metafileHelperPath();

// Has the helper draw `bytes` at `shownSize`. Throws DecodeFailure: with the
// helper's own reason when it gave one; a broken installation when the
// helper is missing, cannot be started or is stopped from outside; else
// `failure` with the reason why the helper ended ("took too long", "crashed
// the reader (signal 11)"...). The helper's answer may hold no more than the
// pixels of the shown size (of the largest natural size without one).
QImage drawInMetafileHelper(MetafileKind kind, const QByteArray& bytes, QSize shownSize, IsolationLimits limits,
                            const DecodeControl& control, const QString& failure);

// The helper's answers.
QByteArray packDrawing(const QImage& drawing);
QByteArray packFailure(const QString& reason);

} // namespace platform::pictures
