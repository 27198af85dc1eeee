/*
 * Carries dragged rows through a private mime format and picks the usable paths out of a drop of
 * files. mimeDataFor writes the category, the count and then the rows as 32-bit integers, and
 * draggedItems has to read them in that order.
 */
#include "item_drag.h"

#include "picture_import.h"

#include <QDataStream>
#include <QFileInfo>
#include <QUrl>

namespace editor {

QString draggedItemsMimeType()
{
    return QStringLiteral("application/x-picture-games-items");
}

QMimeData* mimeDataFor(const DraggedItems& dragged)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(dragged.category) << qint32(dragged.items.size());
    for (const int item : dragged.items)
        stream << qint32(item);
    // The object has no parent, so it belongs to the caller.
    auto* data = new QMimeData;
    data->setData(draggedItemsMimeType(), bytes);
    return data;
}

std::optional<DraggedItems> draggedItems(const QMimeData* data)
{
    if (!data || !data->hasFormat(draggedItemsMimeType()))
        return std::nullopt;
    QDataStream stream(data->data(draggedItemsMimeType()));
    qint32 category = 0;
    qint32 count = 0;
    stream >> category >> count;
    DraggedItems dragged {category, {}};
    // The count is part of the data, so the stream's status also ends the loop: a count of 5
    // followed by 2 rows stops at the third read, and the drag is then refused as a whole.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 item = 0;
        stream >> item;
        dragged.items.push_back(item);
    }
    if (stream.status() != QDataStream::Ok || dragged.items.empty())
        return std::nullopt;
    return dragged;
}

QStringList droppedPictureFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const QStringList extensions = importableExtensions();
    for (const QUrl& url : data->urls()) {
        const QFileInfo file(url.toLocalFile());
        if (!url.isLocalFile())
            continue;
        if (file.isDir() || (file.isFile() && extensions.contains(file.suffix().toLower())))
            files << file.absoluteFilePath();
    }
    return files;
}

} // namespace editor
