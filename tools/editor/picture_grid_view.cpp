/*
 * Repaints only the cells when a change leaves the text alone, and draws a hint over the grid
 * while the model has no rows.
 */
#include "picture_grid_view.h"

#include <QPainter>

namespace editor {

void PictureGridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // An empty role list means that anything may have changed, so it goes to the base class;
    // {DecorationRole} alone does not.
    const bool onlyPicture = !roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole);
    if (!onlyPicture) {
        QListView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        viewport()->update(visualRect(model()->index(row, 0)));
}

void PictureGridView::setEmptyHint(const QString& hint)
{
    if (hint == emptyHint_)
        return;
    emptyHint_ = hint;
    viewport()->update();
}

void PictureGridView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (emptyHint_.isEmpty() || (model() && model()->rowCount() > 0))
        return;
    // Painted after the base class so that the view's own background does not cover the hint.
    QPainter painter(viewport());
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect area = viewport()->rect().adjusted(40, 40, -40, -40);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, emptyHint_);
}

} // namespace editor
