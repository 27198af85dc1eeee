#pragma once

#include "platform/pictures/picture_service.h"

#include <QMainWindow>

class QAction;
class QListView;
class QTabWidget;

namespace editor {

class CategoryListModel;
class FindingsPanel;
struct FindingTarget;
class GameDocument;
class ItemGridModel;
class MessageBar;
class ThumbnailLoader;

// The editor's main window: categories on the left, the pictures of the
// chosen one as a thumbnail grid, game settings and the skin on their own
// tabs, and below them what the game will make of the file.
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

    GameDocument* document() const { return document_; }
    QListView* categoryView() const { return categories_; }
    QListView* pictureGrid() const { return grid_; }
    FindingsPanel* findingsPanel() const { return findings_; }
    MessageBar* messageBar() const { return messages_; }
    QTabWidget* tabs() const { return tabs_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    QWidget* createPicturesTab();
    void updateTitle();
    void updateActions();
    void selectCategory(int category);
    int currentCategory() const;
    void documentChanged();
    void chooseFolder();
    void newFolder();
    // Asks whether to save unsaved changes; false when the user cancels.
    bool askToKeepChanges(const QString& question);
    void addPictures();
    void newCategory();
    void renameSelected();
    void deleteSelected();
    void play();
    void showFinding(const FindingTarget& target);
    void showProblem(const QString& text);

    // The editor's pictures: thumbnails and their cache, decoded on its workers.
    platform::PictureService pictures_;
    GameDocument* document_;
    ThumbnailLoader* thumbnails_;
    CategoryListModel* categoryModel_;
    ItemGridModel* gridModel_;
    QTabWidget* tabs_ = nullptr;
    QListView* categories_ = nullptr;
    QListView* grid_ = nullptr;
    FindingsPanel* findings_ = nullptr;
    MessageBar* messages_ = nullptr;
    QAction* save_ = nullptr;
    QAction* addPictures_ = nullptr;
    QAction* newCategory_ = nullptr;
    QAction* rename_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* play_ = nullptr;
};

} // namespace editor
