/*
 * Compares files by the SHA-1 of their bytes, keeping one table from print to index. The first
 * file with a print keeps its place there, and unreadable files never enter it.
 */
#include "duplicate_pictures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>

namespace editor {

QByteArray contentPrint(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

std::vector<int> sameContentAs(const QStringList& known, const QStringList& added)
{
    QHash<QByteArray, int> seen;
    for (int i = 0; i < known.size(); ++i) {
        const QByteArray print = contentPrint(known[i]);
        if (!print.isEmpty() && !seen.contains(print))
            seen.insert(print, i);
    }
    std::vector<int> same;
    for (int i = 0; i < added.size(); ++i) {
        const QByteArray print = contentPrint(added[i]);
        const auto found = seen.constFind(print);
        same.push_back(print.isEmpty() || found == seen.constEnd() ? -1 : *found);
        // With 3 known files, a new added[0] is stored as 3, so an equal added[1] answers 3.
        if (!print.isEmpty() && found == seen.constEnd())
            seen.insert(print, int(known.size()) + i);
    }
    return same;
}

} // namespace editor
