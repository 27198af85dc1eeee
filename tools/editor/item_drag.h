#pragma once

#include <QMimeData>
#include <QStringList>
#include <optional>
#include <vector>

namespace editor {

// Pictures dragged within the editor: their category and rows.
struct DraggedItems {
    int category = 0;
    std::vector<int> items;
};

QString draggedItemsMimeType();
QMimeData* mimeDataFor(const DraggedItems& dragged);
std::optional<DraggedItems> draggedItems(const QMimeData* data);

// The local files of a drop (from a file manager) that can be added as
// pictures, by their extension, and the folders, whose pictures can.
QStringList droppedPictureFiles(const QMimeData* data);

} // namespace editor
