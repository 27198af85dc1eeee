#pragma once

#include "platform/pictures/picture_service.h"
#include "recent_folders.h"

#include <QMainWindow>
#include <QThreadPool>

class QAction;
class QDockWidget;
class QListView;
class QSplitter;
class QStackedWidget;
class QTabWidget;

namespace editor {

class CategoryListModel;
class ChildrenResultsWindow;
class FindingsPanel;
struct FindingTarget;
class GameDocument;
class GameSettingsPage;
class ItemGridModel;
class MessageBar;
class PictureGridView;
class StartPage;
class ThumbnailLoader;

// The editor's main window. Before a folder is open it shows the start page;
// then categories on the left, the pictures of the chosen one as a thumbnail
// grid, game settings and the skin on their own tabs, and below them what the
// game will make of the file.
class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Opens a game folder; reports in the window why it cannot.
    bool openFolder(const QString& folder);
    // Saves, asking before overwriting a file someone else changed. False
    // when nothing was saved.
    bool save();
    // Makes a game folder from a folder of photos in the background and opens
    // it when done: one category per folder inside, named after it, or one
    // category of the photos themselves.
    void makeGameFromPhotos(const QString& photos, const QString& folder);
    // Makes a game folder with the demo's look and no pictures, and opens it.
    bool makeEmptyGame(const QString& folder);
    // Adds the pictures of folders (and files) as planImport sorts them.
    void addPaths(const QStringList& paths);
    // Shows the "Children and results" window, made at its first use.
    ChildrenResultsWindow* showChildrenResults();
    // Writes any field or name still being typed into the document.
    void commitTyping();
    // The Game.ini whose look new games get: the demo installed with the
    // game, unless set.
    void setSkinIni(const QString& path) { skinIni_ = path; }

    GameDocument* document() const { return document_; }
    QListView* categoryView() const { return categories_; }
    QListView* pictureGrid() const;
    FindingsPanel* findingsPanel() const { return findings_; }
    MessageBar* messageBar() const { return messages_; }
    // The size the window opens at on a screen of `available` room (until
    // the user gives it another, which is kept).
    QSize fittingSize(const QRect& available) const;
    QTabWidget* tabs() const { return tabs_; }
    StartPage* startPage() const { return start_; }
    bool showsStartPage() const;
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }

signals:
    // A game made from photos is open (or could not be made).
    void gameMade(bool made);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    QWidget* createPicturesTab();
    void showStartPage();
    void updateTitle();
    void updateActions();
    void updateUndoTexts();
    void selectCategory(int category);
    int currentCategory() const;
    void documentChanged();
    void updateEmptyHint();
    void chooseFolder();
    void reload();
    void newEmptyGame();
    void newGameFromPhotos();
    // Asks whether to save unsaved changes; false when the user cancels.
    bool askToKeepChanges(const QString& question);
    void addPictures();
    void addFolder();
    void newCategory();
    void renameSelected();
    void deleteSelected();
    void play();
    void showFinding(const FindingTarget& target);
    void showProblem(const QString& text);
    void restoreLayout();
    void keepLayout();

    // The editor's pictures: thumbnails and their cache, decoded on its workers.
    platform::PictureService pictures_;
    GameDocument* document_;
    RecentFolders recent_;
    ThumbnailLoader* thumbnails_;
    CategoryListModel* categoryModel_;
    ItemGridModel* gridModel_;
    QStackedWidget* pages_ = nullptr;
    StartPage* start_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    GameSettingsPage* settings_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QListView* categories_ = nullptr;
    PictureGridView* grid_ = nullptr;
    FindingsPanel* findings_ = nullptr;
    QDockWidget* findingsDock_ = nullptr;
    MessageBar* messages_ = nullptr;
    QAction* save_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* addPictures_ = nullptr;
    QAction* addFolder_ = nullptr;
    QAction* newCategory_ = nullptr;
    QAction* rename_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* play_ = nullptr;
    QString skinIni_;
    ChildrenResultsWindow* childrenResults_ = nullptr;
    QThreadPool building_; // games made from photos
};

} // namespace editor
