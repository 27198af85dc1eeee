#include "editor_window.h"

#include "category_list_model.h"
#include "findings_panel.h"
#include "game_document.h"
#include "game_launcher.h"
#include "game_settings_page.h"
#include "item_grid_model.h"
#include "message_bar.h"
#include "picture_grid_view.h"
#include "picture_import.h"
#include "skin_sheet.h"
#include "thumbnail_loader.h"
#include "sound_actions.h"

#include "build_catalogue/skin_copy.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace editor {
namespace {

const QSize kThumbnailSize(128, 128);
const QSize kGridCell(156, 172);
const QSize kSkinThumbnailSize(200, 150);

} // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent)
    , document_(new GameDocument(this))
    , thumbnails_(new ThumbnailLoader(kThumbnailSize, this))
    , categoryModel_(new CategoryListModel(document_, this))
    , gridModel_(new ItemGridModel(document_, thumbnails_, this))
{
    tabs_ = new QTabWidget;
    tabs_->addTab(createPicturesTab(), tr("Pictures"));
    auto* settings = new GameSettingsPage(document_);
    tabs_->addTab(settings, tr("Game settings"));
    auto* skin = new SkinSheet(document_, new ThumbnailLoader(kSkinThumbnailSize, this));
    tabs_->addTab(skin, tr("Skin"));
    messages_ = new MessageBar;
    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->addWidget(messages_);
    centralLayout->addWidget(tabs_);
    setCentralWidget(central);

    findings_ = new FindingsPanel(document_);
    auto* dock = new QDockWidget(tr("What the game will do"), this);
    dock->setObjectName(QStringLiteral("findingsDock"));
    dock->setWidget(findings_);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    resizeDocks({dock}, {170}, Qt::Vertical);

    createActions();
    connect(document_, &GameDocument::changed, this, &EditorWindow::documentChanged);
    connect(document_->undoStack(), &QUndoStack::cleanChanged, this, &EditorWindow::updateTitle);
    connect(document_, &GameDocument::importStarted, this,
            [this](int files) { statusBar()->showMessage(tr("Adding %n picture(s)…", "", files)); });
    connect(document_, &GameDocument::importFinished, this, [this](int added, const QStringList& problems) {
        statusBar()->showMessage(tr("%n picture(s) added.", "", added), 5000);
        if (!problems.isEmpty()) showProblem(problems.join(QLatin1Char('\n')));
    });
    connect(gridModel_, &ItemGridModel::refused, this, &EditorWindow::showProblem);
    connect(categoryModel_, &CategoryListModel::refused, this, &EditorWindow::showProblem);
    connect(settings, &GameSettingsPage::refused, this, &EditorWindow::showProblem);
    connect(skin, &SkinSheet::refused, this, &EditorWindow::showProblem);
    connect(findings_, &FindingsPanel::activated, this, &EditorWindow::showFinding);

    resize(1200, 800);
    updateTitle();
    updateActions();
    statusBar()->showMessage(tr("Open a game folder (Ctrl+O) or start a new one (Ctrl+N)."));
}

EditorWindow::~EditorWindow() = default;

QWidget* EditorWindow::createPicturesTab()
{
    categories_ = new QListView;
    categories_->setObjectName(QStringLiteral("categories"));
    categories_->setModel(categoryModel_);
    categories_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    categories_->setDragDropMode(QAbstractItemView::DropOnly);
    categories_->setAcceptDrops(true);
    categories_->viewport()->setAcceptDrops(true); // drops arrive at the viewport, under the pointer
    categories_->setDropIndicatorShown(true);
    connect(categories_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { gridModel_->setCategory(current.isValid() ? current.row() : -1); });

    grid_ = new PictureGridView;
    grid_->setObjectName(QStringLiteral("pictures"));
    grid_->setModel(gridModel_);
    grid_->setViewMode(QListView::IconMode);
    grid_->setMovement(QListView::Static); // drags go through the model, which makes them edits
    grid_->setResizeMode(QListView::Adjust);
    grid_->setUniformItemSizes(true);       // lays out thousands of pictures without asking each
    grid_->setIconSize(kThumbnailSize);
    grid_->setGridSize(kGridCell);
    grid_->setWordWrap(true);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setDragDropMode(QAbstractItemView::DragDrop);
    grid_->setDefaultDropAction(Qt::MoveAction);
    grid_->setDragEnabled(true);
    grid_->setAcceptDrops(true);
    grid_->viewport()->setAcceptDrops(true);
    grid_->setDropIndicatorShown(true);
    grid_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);

    auto* splitter = new QSplitter;
    splitter->addWidget(categories_);
    splitter->addWidget(grid_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 900});
    return splitter;
}

void EditorWindow::createActions()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* create = file->addAction(QIcon::fromTheme(QStringLiteral("folder-new")), tr("&New game folder…"), this,
                                      &EditorWindow::newFolder);
    create->setShortcut(QKeySequence::New);
    QAction* open = file->addAction(QIcon::fromTheme(QStringLiteral("document-open")), tr("&Open folder…"), this,
                                    &EditorWindow::chooseFolder);
    open->setShortcut(QKeySequence::Open);
    save_ = file->addAction(QIcon::fromTheme(QStringLiteral("document-save")), tr("&Save"), this, &EditorWindow::save);
    save_->setShortcut(QKeySequence::Save);
    play_ = file->addAction(QIcon::fromTheme(QStringLiteral("media-playback-start")), tr("&Play"), this,
                            &EditorWindow::play);
    play_->setShortcut(Qt::Key_F5);
    play_->setToolTip(tr("Save and start the game on this folder (F5)"));
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = document_->undoStack()->createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo")));
    QAction* redo = document_->undoStack()->createRedoAction(this, tr("&Redo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo")));
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    addPictures_ = edit->addAction(QIcon::fromTheme(QStringLiteral("list-add")), tr("&Add pictures…"), this,
                                   &EditorWindow::addPictures);
    addPictures_->setShortcut(Qt::CTRL | Qt::Key_Insert);
    newCategory_ = edit->addAction(QIcon::fromTheme(QStringLiteral("folder-new")), tr("&New category"), this,
                                   &EditorWindow::newCategory);
    newCategory_->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
    rename_ = edit->addAction(tr("Re&name"), this, &EditorWindow::renameSelected);
    rename_->setShortcut(Qt::Key_F2);
    delete_ = edit->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("&Delete"), this,
                              &EditorWindow::deleteSelected);
    delete_->setShortcut(QKeySequence::Delete);

    QToolBar* tools = addToolBar(tr("Main"));
    tools->setObjectName(QStringLiteral("mainToolBar"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* action : {save_, undo, redo, addPictures_, newCategory_, delete_, play_}) tools->addAction(action);
    new SoundActions(*this);
}

bool EditorWindow::openFolder(const QString& folder)
{
    const QString failure = document_->open(folder);
    if (!failure.isEmpty()) {
        showProblem(tr("%1 cannot be opened: %2").arg(QDir::toNativeSeparators(folder), failure));
        return false;
    }
    messages_->hide();
    if (document_->isReadOnly()) {
        messages_->showProblem(
            tr("This folder cannot be written (%1). It is open for looking only; changes cannot be saved.")
                .arg(document_->readOnlyReason()),
            true);
    }
    selectCategory(0);
    updateTitle();
    updateActions();
    statusBar()->showMessage(tr("Categories: %1").arg(document_->catalogue().size()), 5000);
    return true;
}

void EditorWindow::documentChanged()
{
    // A reset of the category list drops its selection; keep the same row.
    if (!categories_->currentIndex().isValid() || gridModel_->category() < 0) selectCategory(gridModel_->category());
    updateActions();
}

void EditorWindow::selectCategory(int category)
{
    const int count = categoryModel_->rowCount();
    if (count == 0) {
        gridModel_->setCategory(-1);
        return;
    }
    const QModelIndex index = categoryModel_->index(std::clamp(category, 0, count - 1));
    categories_->setCurrentIndex(index);
    gridModel_->setCategory(index.row());
}

int EditorWindow::currentCategory() const { return gridModel_->category(); }

void EditorWindow::updateTitle()
{
    const QString folder = document_->folder();
    const QString name = folder.isEmpty() ? QString() : QDir(folder).dirName() + QStringLiteral("[*] — ");
    setWindowTitle(name + tr("Picture catalogue editor"));
    setWindowModified(!document_->undoStack()->isClean());
}

void EditorWindow::updateActions()
{
    const bool open = !document_->folder().isEmpty();
    const bool editable = open && !document_->isReadOnly();
    for (QAction* action : {save_, addPictures_, newCategory_, rename_, delete_}) action->setEnabled(editable);
    play_->setEnabled(open);
}

void EditorWindow::chooseFolder()
{
    if (!askToKeepChanges(tr("Save the changes to this folder before opening another?"))) return;
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open a game folder"), document_->folder());
    if (!folder.isEmpty()) openFolder(folder);
}

void EditorWindow::newFolder()
{
    if (!askToKeepChanges(tr("Save the changes to this folder before starting a new one?"))) return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose or create an empty folder for the new game"), QDir::homePath());
    if (folder.isEmpty()) return;
    const QString skin = build_catalogue::defaultSkinIni();
    if (skin.isEmpty()) {
        showProblem(tr("The demo skin installed with the game was not found, so a new folder cannot get one."));
        return;
    }
    // A skin picture that could not be copied is reported, and the folder is
    // still opened: its pictures can be replaced on the Skin tab.
    const QString ini = QDir(folder).filePath(QStringLiteral("Game.ini"));
    const bool hadGame = QFileInfo::exists(ini);
    const QString problem = build_catalogue::createSkinnedFolder(skin, folder);
    if (hadGame || !QFileInfo::exists(ini)) {
        showProblem(tr("A new game folder cannot be made in %1: %2").arg(QDir::toNativeSeparators(folder), problem));
        return;
    }
    openFolder(folder);
    if (!problem.isEmpty()) showProblem(problem);
}

bool EditorWindow::askToKeepChanges(const QString& question)
{
    if (document_->undoStack()->isClean()) return true;
    const auto answer = QMessageBox::question(this, tr("Unsaved changes"), question,
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !save())) return false;
    if (answer == QMessageBox::Discard) document_->discardUnsavedPictures();
    return true;
}

bool EditorWindow::save()
{
    QString error;
    GameDocument::SaveResult result = document_->save(false, &error);
    if (result == GameDocument::SaveResult::ChangedOnDisk) {
        const auto answer = QMessageBox::warning(
            this, tr("Game.ini was changed"),
            tr("Another program changed Game.ini since it was opened here. Save anyway, replacing those changes? "
               "(The file as it is now is kept as Game.ini.bak.)"),
            QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Save) return false;
        result = document_->save(true, &error);
    }
    if (result == GameDocument::SaveResult::Failed) {
        QMessageBox::critical(this, tr("Not saved"), tr("Game.ini could not be saved: %1").arg(error));
        return false;
    }
    statusBar()->showMessage(tr("Saved."), 3000);
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!askToKeepChanges(tr("Save the changes before closing?"))) {
        event->ignore();
        return;
    }
    document_->waitForImports();
    document_->discardUnsavedPictures();
    event->accept();
}

void EditorWindow::addPictures()
{
    const QString filter =
        tr("Pictures (%1)").arg(QStringLiteral("*.") + importableExtensions().join(QStringLiteral(" *.")));
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Add pictures"), QString(), filter);
    if (!files.isEmpty()) document_->importPictures(files, currentCategory(), -1);
}

void EditorWindow::newCategory()
{
    if (const QString refusal = document_->addCategory(tr("New category")); !refusal.isEmpty()) {
        showProblem(refusal);
        return;
    }
    tabs_->setCurrentIndex(0);
    selectCategory(int(document_->catalogue().size()) - 1);
    categories_->setFocus();
    categories_->edit(categories_->currentIndex());
}

void EditorWindow::renameSelected()
{
    QListView* view = grid_->hasFocus() ? grid_ : categories_;
    if (view->currentIndex().isValid()) view->edit(view->currentIndex());
}

void EditorWindow::deleteSelected()
{
    if (grid_->hasFocus()) {
        std::vector<int> items;
        for (const QModelIndex& index : grid_->selectionModel()->selectedIndexes()) items.push_back(index.row());
        document_->deleteItems(currentCategory(), items);
    } else if (categories_->hasFocus() && currentCategory() >= 0) {
        const int category = currentCategory();
        document_->deleteCategory(category);
        selectCategory(category);
        statusBar()->showMessage(tr("Category deleted. Undo (Ctrl+Z) brings it back."), 5000);
    }
}

void EditorWindow::play()
{
    if (!document_->undoStack()->isClean() && !save()) return;
    if (const QString failure = startGame(document_->folder()); !failure.isEmpty()) showProblem(failure);
}

void EditorWindow::showFinding(const FindingTarget& target)
{
    switch (target.place) {
    case FindingTarget::Place::Category:
    case FindingTarget::Place::Item:
        tabs_->setCurrentIndex(0);
        if (target.category >= int(document_->catalogue().size())) return;
        selectCategory(target.category);
        if (target.place == FindingTarget::Place::Item && target.item < gridModel_->rowCount()) {
            grid_->setCurrentIndex(gridModel_->index(target.item));
            grid_->scrollTo(grid_->currentIndex());
            grid_->setFocus();
        }
        return;
    case FindingTarget::Place::GameSettings:
        tabs_->setCurrentIndex(1);
        return;
    case FindingTarget::Place::Skin:
        tabs_->setCurrentIndex(2);
        return;
    case FindingTarget::Place::None:
        return;
    }
}

void EditorWindow::showProblem(const QString& text)
{
    messages_->showProblem(text);
    statusBar()->showMessage(text, 8000);
}

} // namespace editor
