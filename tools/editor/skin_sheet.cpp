/*
 * Shows the skin pictures that [Main] names as a grid of buttons and replaces one with a chosen
 * file. The constructor makes one cell per key; load() fills them from the document's text at the
 * start and after each change, and thumbnails that arrive later find their cells by path. A click
 * asks for a file, which replace() copies or converts into Pictures/Skin before it edits the key.
 * The sheet is then refreshed by the document's changed signal and not by replace() itself.
 */
#include "skin_sheet.h"

#include "game_document.h"
#include "game_names.h"
#include "picture_import.h"
#include "scroll_page.h"
#include "thumbnail_loader.h"

#include "build_catalogue/picture_conversion.h"
#include "platform/folder_guard.h"
#include "platform/ini_file.h"
#include "platform/regular_file.h"
#include "rules/game_ini_keys.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace editor {
namespace {

const QString kBackground = QStringLiteral("BackGroundPicture");
// Extensions the game reads itself: such files are copied as they are.
const QStringList kGameFormats = {QStringLiteral("bmp"),  QStringLiteral("ico"), QStringLiteral("jpg"),
                                  QStringLiteral("jpeg"), QStringLiteral("wmf"), QStringLiteral("emf")};

} // namespace

// The constructor does not call this but walks the same two lists, so a change of order has to be
// made in both.
QStringList SkinSheet::keys()
{
    QStringList keys {kBackground};
    for (const QString& button : rules::keys::kButtonNames) {
        for (const rules::keys::Look look : rules::keys::kLooks)
            keys << rules::keys::buttonKey(button, look);
    }
    return keys;
}

SkinSheet::SkinSheet(GameDocument* document, ThumbnailLoader* thumbnails, QWidget* parent)
    : QWidget(parent), document_(document), thumbnails_(thumbnails)
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    const QStringList lookTitles = {tr("Normal"), tr("Pointer over it"), tr("Pressed")};
    // Column 0 holds the row titles, so look 0 stands in column 1; the titles must keep the order
    // of kLooks.
    for (int look = 0; look < 3; ++look)
        grid->addWidget(new QLabel(lookTitles[look]), 0, look + 1, Qt::AlignCenter);

    const auto cell = [this](const QString& key) {
        auto* button = new QToolButton;
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Buttons are shown at 552 by 122 proportions, the background as a screen.
        button->setIconSize(key == kBackground ? QSize(200, 150) : QSize(200, 44));
        button->setAutoRaise(true);
        button->setObjectName(key);
        // The slot keeps the key and not the cell, whose address can change as cells_ grows.
        connect(button, &QToolButton::clicked, this, [this, key] { choose(key); });
        cells_.push_back({key, button, {}, {}});
        return button;
    };
    grid->addWidget(new QLabel(tr("Background")), 1, 0);
    grid->addWidget(cell(kBackground), 1, 1);
    int row = 2;
    for (const QString& button : rules::keys::kButtonNames) {
        grid->addWidget(new QLabel(buttonTitle(button)), row, 0);
        int column = 1;
        for (const rules::keys::Look look : rules::keys::kLooks)
            grid->addWidget(cell(rules::keys::buttonKey(button, look)), row, column++);
        ++row;
    }
    // The empty column 4 takes the spare width, so the pictures stay together beside their titles.
    grid->setColumnStretch(4, 1);

    fillWithScrolling(this, content);

    connect(document_, &GameDocument::changed, this, &SkinSheet::load);
    connect(thumbnails_, &ThumbnailLoader::ready, this, &SkinSheet::thumbnailReady);
    load();
}

void SkinSheet::load()
{
    const auto ini = platform::ini::IndexedFile::parse(document_->text().bytes());
    for (Cell& cell : cells_) {
        // A missing key reads like an empty one and is shown as (none).
        cell.written = ini.value(QStringLiteral("Main"), cell.key).value_or(QString());
        cell.path = document_->resolvedPath(cell.written);
        // Backslashes become slashes first, or QFileInfo would take the whole value for a file
        // name outside Windows: Pictures\Skin\a.jpg shows as a.jpg.
        cell.button->setText(cell.written.isEmpty() ? tr("(none)")
                                                    : QFileInfo(QString(cell.written).replace('\\', '/')).fileName());
        cell.button->setEnabled(!document_->isReadOnly());
        showThumbnail(cell);
    }
}

void SkinSheet::thumbnailReady(const QString& path)
{
    // The search goes on after a match, since several keys may name the same picture.
    for (Cell& cell : cells_) {
        if (cell.path == path)
            showThumbnail(cell);
    }
}

void SkinSheet::showThumbnail(Cell& cell)
{
    const QPixmap thumbnail = thumbnails_->thumbnail(cell.path);
    cell.button->setIcon(QIcon(thumbnail));
    const QString failure = cell.path.isEmpty() ? tr("no picture named") : thumbnails_->failure(cell.path);
    cell.button->setToolTip(failure.isEmpty() ? cell.written : cell.written + QStringLiteral("\n") + failure);
}

void SkinSheet::choose(const QString& key)
{
    // The first "*." serves the first extension and the separator the others: bmp and png would
    // give "*.bmp *.png".
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Replace %1").arg(skinKeyTitle(key)), QString(),
        tr("Pictures (%1)").arg(QStringLiteral("*.") + importableExtensions().join(QStringLiteral(" *."))));
    if (file.isEmpty())
        return;
    if (const QString refusal = replace(key, file); !refusal.isEmpty())
        emit refused(refusal);
}

QString SkinSheet::replace(const QString& key, const QString& file)
{
    // Asked before anything touches the disk, so a refusal here leaves no folder or copy behind.
    if (QString refusal = document_->refusalForEdit(); !refusal.isEmpty())
        return refusal;
    const platform::FolderGuard& guard = *document_->folderGuard();
    const QDir skin(QDir(document_->folder()).filePath(QStringLiteral("Pictures/Skin")));
    if (const QString failure = guard.makeFolder(skin.path()); !failure.isEmpty())
        return failure;
    const QString extension = QFileInfo(file).suffix().toLower();
    const bool keep = kGameFormats.contains(extension);
    QString name = key + QLatin1Char('.') + (keep ? extension : QStringLiteral("jpg"));
    // A file already there is kept, because an undo may name it again: with BackGroundPicture.jpg
    // taken, the next is BackGroundPicture-2.jpg.
    for (int n = 2; skin.exists(name); ++n)
        name = QStringLiteral("%1-%2.%3").arg(key).arg(n).arg(keep ? extension : QStringLiteral("jpg"));
    const QString target = skin.filePath(name);
    if (keep) {
        if (const QString failure = guard.copyFile(file, target, platform::kLargestPhotoBytes); !failure.isEmpty())
            return tr("%1 cannot be copied into the folder: %2").arg(file, failure);
    } else if (const QString failure = build_catalogue::convertToTileJpeg(file, guard, target); !failure.isEmpty()) {
        return tr("%1 cannot be read as a picture: %2").arg(file, failure);
    }
    // Reached only with the picture stored; each failure above returns with the key unchanged.
    document_->adoptPicture(target);
    return document_->setValue(QStringLiteral("Main"), key, QStringLiteral("Pictures\\Skin\\") + name,
                               tr("Replace %1").arg(skinKeyTitle(key)));
}

} // namespace editor
