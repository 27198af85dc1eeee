/*
 * Gives an icon for a name, asking the desktop theme first and a fixed table of style icons
 * second, so a theme that has the name wins over the table.
 */
#include "editor_icons.h"

#include <QApplication>
#include <QHash>
#include <QStyle>

namespace editor {

QIcon themedIcon(const QString& name)
{
    // Built on the first call and kept for later ones.
    static const QHash<QString, QStyle::StandardPixmap> fallbacks = {
        {QStringLiteral("document-new"), QStyle::SP_FileIcon},
        {QStringLiteral("document-open"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("document-save"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("folder"), QStyle::SP_DirIcon},
        {QStringLiteral("folder-new"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("edit-undo"), QStyle::SP_ArrowBack},
        {QStringLiteral("edit-redo"), QStyle::SP_ArrowForward},
        {QStringLiteral("edit-delete"), QStyle::SP_TrashIcon},
        {QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("insert-image"), QStyle::SP_FileIcon},
        {QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay},
        {QStringLiteral("go-home"), QStyle::SP_DirHomeIcon},
    };
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    const auto fallback = fallbacks.constFind(name);
    // A name in neither place gives a null icon, and its action shows text alone. The style
    // belongs to the application, which must exist by now.
    return fallback == fallbacks.constEnd() ? QIcon() : QApplication::style()->standardIcon(*fallback);
}

} // namespace editor
