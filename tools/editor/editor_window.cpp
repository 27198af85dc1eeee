/*
 * Builds the editor's main window and connects its pages, menus and dialogs to one GameDocument.
 * Edits go to the document; its changed signal and its undo stack's signals then bring the
 * category selection, actions, undo texts and title up to date. A page stack shows either the
 * start page, with the document closed, or the tabs of an open folder, and showStartPage and
 * openFolder switch between them. Neither asks about unsaved changes, so the commands that leave a
 * folder call askToKeepChanges first. A game made from category folders is built on a thread pool,
 * which reports back through queued calls.
 */
#include "editor_window.h"

#include "category_list_model.h"
#include "children_results_window.h"
#include "editor_icons.h"
#include "findings_panel.h"
#include "game_document.h"
#include "game_launcher.h"
#include "game_settings_page.h"
#include "import_plan.h"
#include "item_grid_model.h"
#include "journal_place.h"
#include "message_bar.h"
#include "new_game_dialog.h"
#include "picture_grid_view.h"
#include "picture_import.h"
#include "skin_sheet.h"
#include "start_page.h"
#include "thumbnail_loader.h"
#include "sound_actions.h"

#include "build_catalogue/catalogue_builder.h"
#include "build_catalogue/skin_copy.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTabBar>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace editor {
namespace {

// The grid cell is larger than the thumbnail by 28 pixels in width and 44 in height (156 - 128 and
// 172 - 128), which is the room left for the name under the picture. Change the two sizes
// together.
const QSize kThumbnailSize(128, 128);
const QSize kGridCell(156, 172);
const QSize kSkinThumbnailSize(200, 150);

// "Save (Ctrl+S)": a toolbar button tells its shortcut when pointed at.
void describe(QAction* action, const QString& what)
{
    // The shortcut is read at the moment of the call, so an action's shortcut has to be set before
    // it is described; one set later would be missing from the tooltip.
    const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
    action->setToolTip(shortcut.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, shortcut));
}

// Looks one level down and stops at the first subfolder with pictures. Pictures lying directly in
// `photos` do not count, so a folder of loose photos gives false and makeGameFromPhotos treats it
// as a single category.
bool hasCategoryFolders(const QString& photos)
{
    for (const QFileInfo& inner : QDir(photos).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!picturesIn(inner.filePath()).isEmpty())
            return true;
    }
    return false;
}

// The findings' dock at first, tall enough for a few lines.
constexpr int kFindingsHeight = 170;

} // namespace

// The models are built from document_, and the grid's model from thumbnails_ too. Members are
// initialised in the order the class declares them, so those two must stay declared before the
// models.
EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent),
      document_(new GameDocument(this)),
      thumbnails_(new ThumbnailLoader(pictures_, kThumbnailSize, this)),
      categoryModel_(new CategoryListModel(document_, this)),
      gridModel_(new ItemGridModel(document_, thumbnails_, this)),
      skinIni_(build_catalogue::defaultSkinIni())
{
    tabs_ = new QTabWidget;
    // The order of the tabs is relied on elsewhere by number: 0 is the pictures, 1 the settings, 2
    // the skin. showFinding, openFolder, addPaths and newCategory pass these numbers to
    // setCurrentIndex, so a tab put in between means changing them as well.
    tabs_->addTab(createPicturesTab(), tr("Pictures"));
    settings_ = new GameSettingsPage(document_);
    tabs_->addTab(settings_, tr("Game settings"));
    // The skin tab gets a loader of its own because a loader is made for one thumbnail size, and
    // skin pictures are shown at 200 by 150 rather than 128 by 128.
    auto* skin = new SkinSheet(document_, new ThumbnailLoader(pictures_, kSkinThumbnailSize, this));
    tabs_->addTab(skin, tr("Skin"));
    start_ = new StartPage;
    pages_ = new QStackedWidget;
    pages_->addWidget(start_);
    pages_->addWidget(tabs_);
    messages_ = new MessageBar;
    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->addWidget(messages_);
    centralLayout->addWidget(pages_);
    setCentralWidget(central);

    findings_ = new FindingsPanel(document_);
    findingsDock_ = new QDockWidget(tr("What the game will do"), this);
    // saveState and restoreState recognise docks and toolbars by their object names. Renaming this
    // one, or the toolbar's, loses the place users have given it.
    findingsDock_->setObjectName(QStringLiteral("findingsDock"));
    findingsDock_->setWidget(findings_);
    // Left without the closable feature, so the user can move or float the dock but not close it.
    // Whether it is seen is decided by showStartPage and openFolder.
    findingsDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::BottomDockWidgetArea, findingsDock_);
    resizeDocks({findingsDock_}, {kFindingsHeight}, Qt::Vertical);

    // Must run before showStartPage, whose updateActions uses the actions made here, and before
    // fittingSize, which measures the toolbar. The document's signals are connected after it, as
    // their slots use the actions too.
    createActions();
    connect(start_, &StartPage::newFromPhotos, this, &EditorWindow::newGameFromPhotos);
    connect(start_, &StartPage::openFolder, this, &EditorWindow::chooseFolder);
    connect(start_, &StartPage::newEmpty, this, &EditorWindow::newEmptyGame);
    connect(start_, &StartPage::openRecent, this, &EditorWindow::openFolder);
    connect(document_, &GameDocument::changed, this, &EditorWindow::documentChanged);
    connect(document_->undoStack(), &QUndoStack::cleanChanged, this, &EditorWindow::updateTitle);
    connect(document_, &GameDocument::importStarted, this,
            [this](int files) { statusBar()->showMessage(tr("Adding %n picture(s)…", "", files)); });
    connect(document_, &GameDocument::importFinished, this, [this](int added, const QStringList& problems) {
        statusBar()->showMessage(tr("%n picture(s) added.", "", added), 5000);
        if (!problems.isEmpty())
            showProblem(problems.join(QLatin1Char('\n')));
    });
    connect(gridModel_, &ItemGridModel::refused, this, &EditorWindow::showProblem);
    connect(categoryModel_, &CategoryListModel::refused, this, &EditorWindow::showProblem);
    connect(settings_, &GameSettingsPage::refused, this, &EditorWindow::showProblem);
    // Typing is an edit to undo even before it reaches the document.
    connect(settings_, &GameSettingsPage::typing, this, [this] { undo_->setEnabled(true); });
    connect(skin, &SkinSheet::refused, this, &EditorWindow::showProblem);
    connect(findings_, &FindingsPanel::activated, this, &EditorWindow::showFinding);
    // The file is not loaded again by itself, since that would throw away edits made here. The bar
    // offers it, and taking the offer leads to reload, which asks once more if there are unsaved
    // changes.
    connect(document_, &GameDocument::changedOnDisk, this, [this] {
        messages_->showOffer(tr("Another program changed Game.ini in this folder."), tr("Load it again"));
    });
    connect(messages_, &MessageBar::offerTaken, this, &EditorWindow::reload);

    // The computed size comes first and the saved layout over it, so the former counts when
    // nothing has been saved yet. showStartPage comes last because the restored state may bring
    // the findings' dock back into view, and the start page hides it.
    resize(fittingSize(screen()->availableGeometry()));
    restoreLayout();
    showStartPage();
}

EditorWindow::~EditorWindow()
{
    // The build running in the pool posts its progress and its result to this object, so it has to
    // end while the object still exists. Calls still queued after that are dropped by Qt together
    // with their receiver.
    building_.waitForDone();
}

// Makes the category list and the picture grid side by side. The list's current row drives the
// grid: the grid model shows one category at a time and is told which by its number, or -1 for
// none.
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
    // The selection model comes into being with setModel, so this connection has to follow it.
    // Setting another model on the view would replace the selection model and leave the grid
    // without news of the chosen row.
    connect(categories_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { gridModel_->setCategory(current.isValid() ? current.row() : -1); });

    grid_ = new PictureGridView;
    grid_->setObjectName(QStringLiteral("pictures"));
    grid_->setModel(gridModel_);
    grid_->setViewMode(QListView::IconMode);
    grid_->setMovement(QListView::Static); // drags go through the model, which makes them edits
    grid_->setResizeMode(QListView::Adjust);
    grid_->setUniformItemSizes(true); // lays out thousands of pictures without asking each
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

    splitter_ = new QSplitter;
    splitter_->setObjectName(QStringLiteral("picturesSplitter"));
    splitter_->addWidget(categories_);
    splitter_->addWidget(grid_);
    // Extra width goes to the grid when the window grows, and the category list keeps its own. The
    // sizes below are starting values, replaced by the splitter state that restoreLayout reads.
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({260, 900});
    return splitter_;
}

// Makes the menus, then the toolbar out of some of the same actions, so enabling or renaming an
// action shows in both places. The actions kept in members are those changed later by
// updateActions or updateUndoTexts.
void EditorWindow::createActions()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* fromPhotos =
        file->addAction(themedIcon(QStringLiteral("document-new")), tr("New game from a folder of &photos…"), this,
                        &EditorWindow::newGameFromPhotos);
    describe(fromPhotos, tr("Make a game of a folder of photos, one folder per category"));
    QAction* create = file->addAction(themedIcon(QStringLiteral("folder-new")), tr("&New empty game…"), this,
                                      &EditorWindow::newEmptyGame);
    create->setShortcut(QKeySequence::New);
    describe(create, tr("A new game with the demo's look and no pictures"));
    QAction* open = file->addAction(themedIcon(QStringLiteral("document-open")), tr("&Open a game folder…"), this,
                                    &EditorWindow::chooseFolder);
    open->setShortcut(QKeySequence::Open);
    describe(open, tr("Open a game folder"));
    save_ = file->addAction(themedIcon(QStringLiteral("document-save")), tr("&Save"), this, &EditorWindow::save);
    save_->setShortcut(QKeySequence::Save);
    describe(save_, tr("Save Game.ini"));
    play_ = file->addAction(themedIcon(QStringLiteral("media-playback-start")), tr("&Play"), this, &EditorWindow::play);
    play_->setShortcut(Qt::Key_F5);
    describe(play_, tr("Save and start the game on this folder"));
    QAction* children = file->addAction(themedIcon(QStringLiteral("x-office-spreadsheet")),
                                        tr("&Children and results…"), this, &EditorWindow::showChildrenResults);
    children->setShortcut(Qt::CTRL | Qt::Key_R);
    describe(children, tr("The children who play, their progress and the pictures they miss"));
    file->addSeparator();
    // showStartPage closes the document without a question, so it is asked here; a cancelled
    // question or a failed save leaves the folder open.
    QAction* home = file->addAction(themedIcon(QStringLiteral("go-home")), tr("S&tart page"), this, [this] {
        if (askToKeepChanges(tr("Save the changes to this folder before closing it?")))
            showStartPage();
    });
    describe(home, tr("Back to the start page"));
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    // Undo and redo first finish what is being typed, so they undo that
    // rather than the edit before it.
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QUndoStack* stack = document_->undoStack();
    // The action may be enabled by typing alone, with nothing on the stack yet. commitTyping then
    // lets the field hand over its edit, which undo takes back; if no edit came of it and the
    // stack is empty, undo does nothing.
    undo_ = edit->addAction(themedIcon(QStringLiteral("edit-undo")), tr("&Undo"), this, [this, stack] {
        commitTyping();
        stack->undo();
    });
    undo_->setShortcut(QKeySequence::Undo);
    redo_ = edit->addAction(themedIcon(QStringLiteral("edit-redo")), tr("&Redo"), this, [this, stack] {
        commitTyping();
        stack->redo();
    });
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The index moves with a new edit as well as with undo and redo, so the texts follow whichever
    // step is next in either direction.
    connect(stack, &QUndoStack::indexChanged, this, &EditorWindow::updateUndoTexts);
    connect(stack, &QUndoStack::cleanChanged, this, &EditorWindow::updateUndoTexts);
    edit->addSeparator();
    addPictures_ = edit->addAction(themedIcon(QStringLiteral("insert-image")), tr("&Add pictures…"), this,
                                   &EditorWindow::addPictures);
    addPictures_->setShortcut(Qt::CTRL | Qt::Key_Insert);
    describe(addPictures_, tr("Add photos to the category shown"));
    addFolder_ = edit->addAction(themedIcon(QStringLiteral("list-add")), tr("Add a &folder of photos…"), this,
                                 &EditorWindow::addFolder);
    addFolder_->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert);
    describe(addFolder_,
             tr("A folder of photos becomes a category named after it; a folder of folders, one "
                "category per folder"));
    // The game shows every picture on a square tile, so added photos are made square.
    QAction* fitWhole = edit->addAction(tr("Fit &whole"));
    fitWhole->setCheckable(true);
    fitWhole->setToolTip(tr("Added photos are made square: their middle is cut out, or, with this on, they are kept "
                            "whole and their sides filled with the background's colour."));
    fitWhole->setStatusTip(fitWhole->toolTip());
    connect(fitWhole, &QAction::toggled, document_, &GameDocument::setFitWholePictures);
    newCategory_ = edit->addAction(themedIcon(QStringLiteral("folder-new")), tr("&New category"), this,
                                   &EditorWindow::newCategory);
    newCategory_->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
    describe(newCategory_, tr("Add an empty category"));
    rename_ = edit->addAction(tr("Re&name"), this, &EditorWindow::renameSelected);
    rename_->setShortcut(Qt::Key_F2);
    delete_ =
        edit->addAction(themedIcon(QStringLiteral("edit-delete")), tr("&Delete"), this, &EditorWindow::deleteSelected);
    delete_->setShortcut(QKeySequence::Delete);
    describe(delete_, tr("Delete the chosen pictures or category; undo brings them back"));

    // Short words on the toolbar; the menus and tooltips say more.
    open->setIconText(tr("Open"));
    addPictures_->setIconText(tr("Add photos"));
    addFolder_->setIconText(tr("Add a folder"));
    newCategory_->setIconText(tr("Category"));
    QToolBar* tools = addToolBar(tr("Main"));
    tools->setObjectName(QStringLiteral("mainToolBar"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* action : {open, save_, undo_, redo_})
        tools->addAction(action);
    tools->addSeparator();
    for (QAction* action : {addPictures_, addFolder_, newCategory_, delete_})
        tools->addAction(action);
    tools->addSeparator();
    tools->addAction(play_);
    new SoundActions(*this);
}

// Names the next step in the menu and the tooltip. With an edit called "Rename" on top, the menu
// says "Undo: Rename" and the tooltip adds the shortcut, as in "Undo: Rename (Ctrl+Z)". describe
// is called again each time because the tooltip holds the old step's name.
void EditorWindow::updateUndoTexts()
{
    QUndoStack* stack = document_->undoStack();
    undo_->setEnabled(stack->canUndo());
    redo_->setEnabled(stack->canRedo());
    undo_->setText(stack->canUndo() ? tr("&Undo: %1").arg(stack->undoText()) : tr("&Undo"));
    redo_->setText(stack->canRedo() ? tr("&Redo: %1").arg(stack->redoText()) : tr("&Redo"));
    describe(undo_, stack->canUndo() ? tr("Undo: %1").arg(stack->undoText()) : tr("Nothing to undo"));
    describe(redo_, stack->canRedo() ? tr("Redo: %1").arg(stack->redoText()) : tr("Nothing to redo"));
    // The toolbar shows the short word; the menu and the tooltip say what.
    undo_->setIconText(tr("Undo"));
    redo_->setIconText(tr("Redo"));
}

// Called before undo, redo, saving and the question about unsaved changes, since these look at the
// undo stack and text still in a field is not on it.
void EditorWindow::commitTyping()
{
    // A field or a name editor writes what was typed when it loses the focus;
    // the toolbar takes no focus, so take it here and give it back.
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return;
    // Losing the focus can also close the widget, as it does with a name editor inside a list. The
    // focus is given back if the widget is still visible, so that a closed editor is not focused
    // again.
    focused->clearFocus();
    if (focused->isVisible())
        focused->setFocus();
}

// The window is made at the first call and kept, so later calls bring the same one forward with
// the child and game chosen in it. The folder is passed as a function because it changes while
// that window lives; on the start page it gives an empty text.
ChildrenResultsWindow* EditorWindow::showChildrenResults()
{
    if (!childrenResults_) {
        childrenResults_ = new ChildrenResultsWindow(
            pictures_, editorJournalLocation(), [this] { return showsStartPage() ? QString() : document_->folder(); },
            this);
    }
    childrenResults_->show();
    childrenResults_->raise();
    childrenResults_->activateWindow();
    return childrenResults_;
}

QListView* EditorWindow::pictureGrid() const
{
    return grid_;
}

bool EditorWindow::showsStartPage() const
{
    return pages_->currentWidget() == start_;
}

// Closes the document without asking, so callers settle unsaved changes first. The title and the
// actions are updated after the closing because they read the folder from the document.
void EditorWindow::showStartPage()
{
    start_->setRecentFolders(recent_.folders(), recent_.missing());
    pages_->setCurrentWidget(start_);
    findingsDock_->hide();
    document_->close();
    updateTitle();
    updateActions();
    statusBar()->clearMessage();
}

// Opens a folder and switches from the start page to the tabs. On failure it shows the reason,
// returns false and leaves the page shown as it was. It does not ask about unsaved changes. A
// missing folder is caught before the document is asked to open it, so the message can suggest
// looking for its new place.
bool EditorWindow::openFolder(const QString& folder)
{
    const QString failure = QFileInfo(folder).isDir()
        ? document_->open(folder)
        : tr("there is no such folder. If it was moved or renamed, open it from its new place with “Open a game "
             "folder…”");
    if (!failure.isEmpty()) {
        showProblem(tr("%1 cannot be opened: %2").arg(QDir::toNativeSeparators(folder), failure));
        return false;
    }
    // Reached after a successful opening, so a folder that failed to open is not put among the
    // recent ones.
    recent_.add(folder);
    pages_->setCurrentWidget(tabs_);
    findingsDock_->show();
    // Clears messages about the folder open before. It must come before the read-only notice
    // below, which would otherwise be hidden at once; for the same reason callers report their own
    // problems after openFolder returns.
    messages_->hide();
    if (document_->isReadOnly()) {
        messages_->showProblem(
            tr("This folder cannot be written (%1). It is open for looking only; changes cannot be saved.")
                .arg(document_->readOnlyReason()),
            true);
    }
    tabs_->setCurrentIndex(0);
    selectCategory(0);
    updateTitle();
    updateActions();
    statusBar()->showMessage(tr("Categories: %1").arg(document_->catalogue().size()), 5000);
    return true;
}

void EditorWindow::documentChanged()
{
    // A reset of the category list drops its selection; keep the same row.
    if (!categories_->currentIndex().isValid() || gridModel_->category() < 0)
        selectCategory(gridModel_->category());
    updateActions();
    updateEmptyHint();
}

void EditorWindow::updateEmptyHint()
{
    // A read-only folder gets no hint, as inviting pictures there would lead nowhere. An empty
    // catalogue asks for folders, which become categories, and an empty category asks for photos.
    if (document_->isReadOnly()) {
        grid_->setEmptyHint({});
    } else if (document_->catalogue().empty()) {
        grid_->setEmptyHint(tr("Add pictures: drag folders of photos here"));
    } else {
        grid_->setEmptyHint(tr("No pictures in this category yet: drag photos here, or use Add pictures."));
    }
}

// Accepts a number out of range and moves it to the nearest row: with 3 categories, -1 selects 0
// and 5 selects 2. Callers rely on this after a deletion or a reset.
void EditorWindow::selectCategory(int category)
{
    const int count = categoryModel_->rowCount();
    // Has to be settled before the clamp, whose upper bound would be -1 here, below its lower
    // bound of 0, and std::clamp is undefined for that.
    if (count == 0) {
        gridModel_->setCategory(-1);
        return;
    }
    const QModelIndex index = categoryModel_->index(std::clamp(category, 0, count - 1));
    categories_->setCurrentIndex(index);
    // Told directly as well as through the selection, because setting the row that is already
    // current sends no currentRowChanged and the grid would keep its old category.
    gridModel_->setCategory(index.row());
}

int EditorWindow::currentCategory() const
{
    return gridModel_->category();
}

void EditorWindow::updateTitle()
{
    // Qt replaces the "[*]" in the title with a star while the window is marked as modified. A
    // folder "Birds" gives "Birds* — Picture catalogue editor" with unsaved edits and no star
    // without them; with no folder open the program's name stands alone.
    const QString folder = document_->folder();
    const QString name = folder.isEmpty() ? QString() : QDir(folder).dirName() + QStringLiteral("[*] — ");
    setWindowTitle(name + tr("Picture catalogue editor"));
    setWindowModified(!document_->undoStack()->isClean());
}

// Editing needs an open folder that can be written, while playing needs just an open one, so a
// read-only game can still be started.
void EditorWindow::updateActions()
{
    const bool open = !document_->folder().isEmpty();
    const bool editable = open && !document_->isReadOnly();
    for (QAction* action : {save_, addPictures_, addFolder_, newCategory_, rename_, delete_})
        action->setEnabled(editable);
    play_->setEnabled(open);
    updateUndoTexts();
}

void EditorWindow::reload()
{
    // The question is skipped when the undo stack is clean, as there are no edits to lose. The
    // loading itself goes through openFolder, so the view goes back to the first category and a
    // failure is shown in the usual way.
    if (!document_->undoStack()->isClean() &&
        QMessageBox::question(this, tr("Load Game.ini again"),
                              tr("Load the file as the other program left it? The changes made here are lost.")) !=
            QMessageBox::Yes)
        return;
    document_->discardUnsavedPictures();
    openFolder(document_->folder());
}

void EditorWindow::chooseFolder()
{
    if (!askToKeepChanges(tr("Save the changes to this folder before opening another?")))
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open a game folder"), document_->folder());
    if (!folder.isEmpty())
        openFolder(folder);
}

void EditorWindow::newEmptyGame()
{
    if (!askToKeepChanges(tr("Save the changes to this folder before starting a new one?")))
        return;
    NewGameDialog dialog(NewGameDialog::Kind::Empty, this);
    if (dialog.exec() == QDialog::Accepted)
        makeEmptyGame(dialog.folder());
}

void EditorWindow::newGameFromPhotos()
{
    if (!askToKeepChanges(tr("Save the changes to this folder before starting a new one?")))
        return;
    NewGameDialog dialog(NewGameDialog::Kind::FromPhotos, this);
    if (dialog.exec() == QDialog::Accepted)
        makeGameFromPhotos(dialog.photos(), dialog.folder());
}

// Success is judged by whether a Game.ini has appeared, not by the problem text: a skin picture
// that failed to copy gives a text and still leaves a usable folder.
bool EditorWindow::makeEmptyGame(const QString& folder)
{
    const QString skin = skinIni_;
    if (skin.isEmpty()) {
        showProblem(tr("The demo skin installed with the game was not found, so a new folder cannot get one."));
        return false;
    }
    // A skin picture that could not be copied is reported, and the folder is
    // still opened: its pictures can be replaced on the Skin tab.
    const QString ini = QDir(folder).filePath(QStringLiteral("Game.ini"));
    // Noted before the skin is copied, because afterwards a Game.ini that was there already could
    // not be told from a new one. A folder that had one is reported as a failure and not opened.
    const bool hadGame = QFileInfo::exists(ini);
    const QString problem = build_catalogue::createSkinnedFolder(skin, folder);
    if (hadGame || !QFileInfo::exists(ini)) {
        showProblem(tr("A new game folder cannot be made in %1: %2").arg(QDir::toNativeSeparators(folder), problem));
        return false;
    }
    openFolder(folder);
    // Shown after openFolder, which hides the message bar and would take this text with it.
    if (!problem.isEmpty())
        showProblem(problem);
    return true;
}

// Chooses between two ways: loose photos are added to a new empty game, and category folders are
// built into a game in the background. Each way out emits gameMade once; for the background build
// that happens after this function has returned.
void EditorWindow::makeGameFromPhotos(const QString& photos, const QString& folder)
{
    // Photos lying in the folder itself become one category, added as the
    // Add a folder action adds them.
    if (!hasCategoryFolders(photos)) {
        if (makeEmptyGame(folder))
            addPaths({photos});
        emit gameMade(!document_->folder().isEmpty());
        return;
    }
    if (skinIni_.isEmpty()) {
        showProblem(tr("The demo skin installed with the game was not found, so a new folder cannot get one."));
        emit gameMade(false);
        return;
    }
    build_catalogue::BuildOptions options;
    options.sourceFolder = photos;
    options.outputFolder = folder;
    options.skinIni = skinIni_;
    statusBar()->showMessage(tr("Making the game from %1…").arg(QDir::toNativeSeparators(photos)));
    // The options are copied into the task because this function returns while the build is still
    // running. The task runs off the window's thread, so it must not touch widgets; what it has to
    // show goes through queued calls.
    building_.start([this, options] {
        QStringList skipped;
        const auto tell = [this, &skipped](const QString& line) {
            // The builder's lines that begin with two spaces are gathered as the skipped pictures:
            // "  a.jpg: not read" is kept as "a.jpg: not read". The list is shown at the end, as
            // the status bar shows one line at a time.
            if (line.startsWith(QLatin1String("  ")))
                skipped << line.trimmed();
            QMetaObject::invokeMethod(
                this, [this, line] { statusBar()->showMessage(line); }, Qt::QueuedConnection);
        };
        const build_catalogue::BuildSummary summary = build_catalogue::buildCatalogue(options, tell);
        // The pool is waited for before this window goes.
        QMetaObject::invokeMethod(
            this,
            [this, summary, skipped, options] {
                // Runs on the window's thread. With a status of 2 the folder is not opened at all;
                // otherwise the game counts as made if it could also be opened. The skipped
                // pictures are reported after the opening, which clears the message bar.
                const bool made = summary.status != 2 && openFolder(options.outputFolder);
                if (!made) {
                    showProblem(tr("No game could be made of %1. Each category needs a folder of photos inside it.")
                                    .arg(QDir::toNativeSeparators(options.sourceFolder)));
                } else {
                    statusBar()->showMessage(tr("The game is made: %n categories.", "", summary.categories), 8000);
                    if (!skipped.isEmpty())
                        showProblem(skipped.join(QLatin1Char('\n')));
                }
                emit gameMade(made);
            },
            Qt::QueuedConnection);
    });
}

// True means the caller may go on: nothing was unsaved, the changes were saved, or the user gave
// them up. Cancel and a save that did not succeed both give false, so a failed save does not lose
// the edits.
bool EditorWindow::askToKeepChanges(const QString& question)
{
    commitTyping();
    if (document_->undoStack()->isClean())
        return true;
    const auto answer = QMessageBox::question(this, tr("Unsaved changes"), question,
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !save()))
        return false;
    if (answer == QMessageBox::Discard)
        document_->discardUnsavedPictures();
    return true;
}

// Saves in up to two tries. The first refuses to replace a Game.ini changed by another program; if
// the user agrees, the second is told to replace it. True is returned once the file is written,
// even if some things were left alone, which are then listed.
bool EditorWindow::save()
{
    commitTyping();
    QString error;
    GameDocument::SaveResult result = document_->save(false, &error);
    if (result == GameDocument::SaveResult::ChangedOnDisk) {
        // Cancel is the default button, so pressing Enter without reading does not replace the
        // other program's changes.
        const auto answer = QMessageBox::warning(
            this, tr("Game.ini was changed"),
            tr("Another program changed Game.ini since it was opened here. Save anyway, replacing those changes? "
               "(The file as it is now is kept as Game.ini.bak.)"),
            QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Save)
            return false;
        result = document_->save(true, &error);
    }
    // Checked after the second try, so that a failure of either one ends here.
    if (result == GameDocument::SaveResult::Failed) {
        QMessageBox::critical(this, tr("Not saved"), tr("Game.ini could not be saved: %1").arg(error));
        return false;
    }
    statusBar()->showMessage(tr("Saved."), 3000);
    if (!document_->leftAloneAtSave().isEmpty())
        showProblem(document_->leftAloneAtSave().join(QLatin1Char('\n')));
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!askToKeepChanges(tr("Save the changes before closing?"))) {
        event->ignore();
        return;
    }
    // Imports still running are waited for before the discarding, so pictures do not go on
    // arriving after it. The layout is kept at this point because the closing can no longer be
    // cancelled.
    document_->waitForImports();
    document_->discardUnsavedPictures();
    keepLayout();
    event->accept();
}

QSize EditorWindow::fittingSize(const QRect& available) const
{
    // The settings tab is the widest and tallest page: the window opens big
    // enough to show it whole above the findings, and the toolbar with all
    // its buttons, as far as the screen allows (a frame and a title bar go
    // around the window).
    const QSize least(1200, 800);
    // Without a scroll area in the settings page there is nothing to measure, and the least size
    // stands in for its hint.
    const auto* scroll = settings_->findChild<QScrollArea*>();
    const QSize settings = scroll && scroll->widget() ? scroll->widget()->sizeHint() : least;
    const auto* tools = findChild<QToolBar*>();
    const int toolsHeight = tools ? tools->sizeHint().height() : 0;
    const int around = menuBar()->sizeHint().height() + toolsHeight + tabs_->tabBar()->sizeHint().height() +
        statusBar()->sizeHint().height() + kFindingsHeight + 64;
    const int width = std::max({least.width(), settings.width() + 64, tools ? tools->sizeHint().width() + 32 : 0});
    const int height = std::max(least.height(), settings.height() + around);
    // Each side is cut to the screen on its own, even below the least size. On a free area of 1920
    // by 1080 the limit is 1904 by 1032; on 1024 by 768 the window opens at 1008 by 720.
    return QSize(width, height).boundedTo(available.size() - QSize(16, 48));
}

void EditorWindow::restoreLayout()
{
    // On a first run the values are empty, and the restore functions refuse empty data and change
    // nothing, so the sizes set in the constructor stay. The keys must match those written by
    // keepLayout.
    const QSettings settings;
    restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("window/state")).toByteArray());
    splitter_->restoreState(settings.value(QStringLiteral("window/picturesSplitter")).toByteArray());
}

void EditorWindow::keepLayout()
{
    QSettings settings;
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("window/state"), saveState());
    settings.setValue(QStringLiteral("window/picturesSplitter"), splitter_->saveState());
}

void EditorWindow::addPictures()
{
    // The extensions come without dots, so the first pattern's "*." is put in front and the
    // others' come from the separator: jpg and png give "*.jpg *.png".
    const QString filter =
        tr("Pictures (%1)").arg(QStringLiteral("*.") + importableExtensions().join(QStringLiteral(" *.")));
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Add pictures"), QString(), filter);
    if (!files.isEmpty())
        addPaths(files);
}

void EditorWindow::addFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Add a folder of photos"), QDir::homePath());
    if (!folder.isEmpty())
        addPaths({folder});
}

// Takes files and folders alike and lets planImport sort them into batches, given the category
// shown and whether the catalogue is empty. With no batches the document is left untouched. The
// batches are moved into the document and must not be used afterwards.
void EditorWindow::addPaths(const QStringList& paths)
{
    std::vector<ImportBatch> batches = planImport(paths, currentCategory(), -1, document_->catalogue().empty());
    if (batches.empty()) {
        showProblem(tr("There are no pictures there (JPEG, PNG, BMP and the like)."));
        return;
    }
    tabs_->setCurrentIndex(0);
    document_->importBatches(std::move(batches));
}

void EditorWindow::newCategory()
{
    if (const QString refusal = document_->addCategory(tr("New category")); !refusal.isEmpty()) {
        showProblem(refusal);
        return;
    }
    tabs_->setCurrentIndex(0);
    // A new category is expected at the end of the list: with 3 before it, the catalogue's size is
    // 4 and row 3 is chosen. Its name editor is then opened so that the placeholder name can be
    // typed over.
    selectCategory(int(document_->catalogue().size()) - 1);
    categories_->setFocus();
    categories_->edit(categories_->currentIndex());
}

void EditorWindow::renameSelected()
{
    // The focus decides what is renamed: the current picture if the grid has it, otherwise the
    // current category, even when the focus is somewhere else entirely.
    QListView* view = grid_->hasFocus() ? static_cast<QListView*>(grid_) : categories_;
    if (view->currentIndex().isValid())
        view->edit(view->currentIndex());
}

void EditorWindow::deleteSelected()
{
    // Unlike renaming, deleting needs the focus in one of the two views; with it elsewhere nothing
    // happens, so a category is not deleted by a key meant for another field.
    if (grid_->hasFocus()) {
        // The rows are copied out first, because the deletion changes the model and the selected
        // indexes with it.
        std::vector<int> items;
        for (const QModelIndex& index : grid_->selectionModel()->selectedIndexes())
            items.push_back(index.row());
        document_->deleteItems(currentCategory(), items);
    } else if (categories_->hasFocus() && currentCategory() >= 0) {
        const int category = currentCategory();
        document_->deleteCategory(category);
        // The same number now means the category that moved up into the gap. After deleting the
        // last of 3, row 2 is gone and row 1 is chosen; after the last one left, the grid is set
        // to -1.
        selectCategory(category);
        statusBar()->showMessage(tr("Category deleted. Undo (Ctrl+Z) brings it back."), 5000);
    }
}

void EditorWindow::play()
{
    // The game is started on the folder on disk, so unsaved edits are written first and a refused
    // or failed save stops the start. A clean document skips the saving, which also lets a
    // read-only folder be played.
    if (!document_->undoStack()->isClean() && !save())
        return;
    if (const QString failure = startGame(document_->folder()); !failure.isEmpty())
        showProblem(failure);
}

// Leads from a line of the findings to the place it speaks of, by switching the tab and selecting
// or focusing what is named there.
void EditorWindow::showFinding(const FindingTarget& target)
{
    switch (target.place) {
    case FindingTarget::Place::Category:
    case FindingTarget::Place::Item:
        tabs_->setCurrentIndex(0);
        // The catalogue may have shrunk since the finding was made. Without this check
        // selectCategory would quietly choose the last category, which the finding does not speak
        // of.
        if (target.category >= int(document_->catalogue().size()))
            return;
        selectCategory(target.category);
        // The category has to be selected before this, as rowCount counts the pictures of the one
        // shown. If the picture is no longer there, the focus goes to its category instead.
        if (target.place == FindingTarget::Place::Item && target.item < gridModel_->rowCount()) {
            grid_->setCurrentIndex(gridModel_->index(target.item));
            grid_->scrollTo(grid_->currentIndex());
            grid_->setFocus();
        } else {
            categories_->setFocus();
        }
        return;
    case FindingTarget::Place::GameSettings:
        tabs_->setCurrentIndex(1);
        settings_->showKey(target.section, target.key);
        return;
    case FindingTarget::Place::Skin:
        tabs_->setCurrentIndex(2);
        return;
    case FindingTarget::Place::None:
        return;
    }
}

// Shared by the refused signals of the models and pages and by the window's own commands. The
// status bar repeats the text for 8 seconds, replacing what it showed before.
void EditorWindow::showProblem(const QString& text)
{
    messages_->showProblem(text);
    statusBar()->showMessage(text, 8000);
}

} // namespace editor
