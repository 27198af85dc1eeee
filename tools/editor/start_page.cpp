/*
 * Lays out three large buttons and the list of recent folders, and turns clicks into signals
 * without opening anything itself. The buttons are connected straight to the page's signals, while
 * a row of the list sends the folder stored in it. setRecentFolders() can be called again at any
 * time: it rebuilds the list whole and hides it, with its title, when there is nothing to show.
 */
#include "start_page.h"

#include "editor_icons.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace editor {
namespace {

QCommandLinkButton* bigButton(const QString& icon, const QString& title, const QString& description)
{
    // Made without a parent; the page takes it over when the column joins the page's own layout.
    auto* button = new QCommandLinkButton(title, description);
    button->setIcon(themedIcon(icon));
    button->setIconSize(QSize(32, 32));
    QFont font = button->font();
    // Scaled from the button's own size, so a larger system font still counts: 10 points become
    // 12.5.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    button->setFont(font);
    return button;
}

} // namespace

StartPage::StartPage(QWidget* parent) : QWidget(parent), recent_(new QListWidget)
{
    setObjectName(QStringLiteral("startPage"));
    auto* fromPhotos = bigButton(QStringLiteral("document-new"), tr("New game from a folder of photos…"),
                                 tr("Choose a folder with one folder of photos per category (\"Animals\", "
                                    "\"Fruit\"…): the game gets those categories with their names."));
    fromPhotos->setObjectName(QStringLiteral("newFromPhotos"));
    auto* open = bigButton(QStringLiteral("document-open"), tr("Open a game folder…"),
                           tr("A folder with a Game.ini, made here, by the catalogue builder or on Windows."));
    open->setObjectName(QStringLiteral("openFolder"));
    auto* empty = bigButton(QStringLiteral("folder-new"), tr("New empty game"),
                            tr("Start with the demo's look and no pictures; drag folders of photos in later."));
    empty->setObjectName(QStringLiteral("newEmpty"));
    connect(fromPhotos, &QCommandLinkButton::clicked, this, &StartPage::newFromPhotos);
    connect(open, &QCommandLinkButton::clicked, this, &StartPage::openFolder);
    connect(empty, &QCommandLinkButton::clicked, this, &StartPage::newEmpty);

    recent_->setObjectName(QStringLiteral("recentFolders"));
    recent_->setMaximumHeight(220);
    connect(recent_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit openRecent(item->data(Qt::UserRole).toString()); });
    // A row chosen with the keyboard sends no click, so activation is connected too.
    connect(recent_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit openRecent(item->data(Qt::UserRole).toString()); });

    auto* title = new QLabel(tr("Picture games: make a game of your own photos"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* column = new QVBoxLayout;
    column->addWidget(title);
    column->addSpacing(16);
    column->addWidget(fromPhotos);
    column->addWidget(open);
    column->addWidget(empty);
    column->addSpacing(16);
    auto* recentTitle = new QLabel(tr("Recent game folders:"));
    // setRecentFolders() finds the title by this name, as no member holds it.
    recentTitle->setObjectName(QStringLiteral("recentTitle"));
    column->addWidget(recentTitle);
    column->addWidget(recent_);
    column->addStretch();

    // A readable column in the middle of a wide window.
    auto* row = new QHBoxLayout(this);
    // Stretches of 1, 3 and 1 give the column about three fifths of a wide window, some 600 of
    // 1000 pixels.
    row->addStretch(1);
    row->addLayout(column, 3);
    row->addStretch(1);
}

void StartPage::setRecentFolders(const QStringList& folders, const QStringList& missing)
{
    recent_->clear();
    for (const QString& folder : folders) {
        auto* item =
            new QListWidgetItem(themedIcon(QStringLiteral("folder")),
                                QDir(folder).dirName() + QStringLiteral("  —  ") + QDir::toNativeSeparators(folder));
        // The slots send this path as it was given; the row's text, with its native separators, is
        // only for reading.
        item->setData(Qt::UserRole, folder);
        item->setToolTip(tr("Open %1").arg(QDir::toNativeSeparators(folder)));
        recent_->addItem(item);
    }
    for (const QString& folder : missing) {
        auto* item = new QListWidgetItem(
            themedIcon(QStringLiteral("folder")),
            tr("%1  —  not found: moved, renamed or on a stick not plugged in?").arg(QDir::toNativeSeparators(folder)));
        // A missing folder keeps its path and can still be clicked, so openRecent is sent for it
        // too, say once the stick is back.
        item->setData(Qt::UserRole, folder);
        // Only the colour is that of disabled text; the item itself stays enabled.
        item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        item->setToolTip(tr("%1 is not there now. If it was moved, open it from its new place with “Open a game "
                            "folder…”.")
                             .arg(QDir::toNativeSeparators(folder)));
        recent_->addItem(item);
    }
    const bool any = !folders.isEmpty() || !missing.isEmpty();
    recent_->setVisible(any);
    if (QWidget* title = findChild<QWidget*>(QStringLiteral("recentTitle")))
        title->setVisible(any);
}

} // namespace editor
