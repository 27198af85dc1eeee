#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace editor {

// A fingerprint of a file's bytes: equal files, equal prints. Pictures are
// converted the same way every time, so one photo added twice gives two equal
// files. Empty when the file cannot be read.
QByteArray contentPrint(const QString& path);

// For each of `added`, the index in `known` (then in `added` before it) of a
// file with the same bytes, or -1. Indices into `added` come after those into
// `known`: known.size() + i.
std::vector<int> sameContentAs(const QStringList& known, const QStringList& added);

} // namespace editor
