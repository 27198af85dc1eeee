#pragma once

#include "csv_format.h"

#include "journal/journal_location.h"
#include "journal/journal_problem.h"

#include <QDate>
#include <QMainWindow>
#include <functional>

class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace platform {
class PictureService;
}

namespace editor {

class ChildSettingsDialog;
class ChildrenListModel;
class JournalProblemPage;
class JournalSession;
class MessageBar;
class GamesOverview;
class MissedPicturesModel;
class PlaysTableModel;
class ResultsCharts;
class ThumbnailLoader;

// "Children and results": the adults' view of the results journal. The
// children on the left (add, rename, delete, play as the child chosen); on
// the right, for that child and a game, the progress over the days, the
// pictures most often missed and the plays, with an export of the plays as
// CSV. Everything is read through a JournalSession, so the window shows what
// it has while the journal answers; a journal that cannot be used gets a page
// that says why and offers a fresh one.
class ChildrenResultsWindow : public QMainWindow {
    Q_OBJECT
public:
    // `openFolder` gives the game folder open in the editor (empty for none),
    // the folder Play starts the game on.
    ChildrenResultsWindow(platform::PictureService& pictures, const journal::JournalLocation& location,
                          std::function<QString()> openFolder, QWidget* parent = nullptr);
    ~ChildrenResultsWindow() override;

    // Opens the journal at `location` instead.
    void setJournalLocation(const journal::JournalLocation& location);
    // Reads the children and the chosen child's results again.
    void refresh();

    // The actions of the buttons, without their dialogs.
    void addChild(const QString& name);
    void renameChild(const QString& childId, const QString& name);
    // Asks first, naming the child and the number of plays.
    void deleteChosenChild();
    // Starts the game on `folder` as the chosen child; a folder started from
    // is remembered for the next Play when the editor has none open.
    QString playChosenChild(const QString& folder);
    // The folder Play starts the game on without asking: the one open in the
    // editor, else the one played last if it is still there; empty for none.
    QString playFolder() const;
    // Writes the plays shown as CSV, by default as a spreadsheet in the
    // user's language expects it; why not, or an empty text.
    QString exportShown(const QString& file, const CsvFormat& format = csvFormatFor(QLocale()));
    // The file name the export suggests: the child's and the game's names.
    QString suggestedCsvName() const;
    // Writes the chosen child's journal to a file for another computer,
    // saying in the window how that went.
    void exportChosenJournal(const QString& file);
    // Adds what a journal file from another computer holds. Each child of
    // the file that meets another of the same name here is offered to be
    // joined with them (`join` answers for the dialog in the tests).
    void importJournal(const QString& file, std::function<bool(const QString& name)> join = {});
    // Sets the journal that cannot be used aside and starts a fresh one.
    void startFreshJournal();
    // Opens the chosen child's own settings (none when no child is chosen).
    ChildSettingsDialog* editChosenChildSettings();

    // The day the overview's weeks end with (today unless a test says).
    void setToday(std::function<QDate()> today)
    {
        today_ = std::move(today);
        overviewChild_.clear();
    }

    void chooseChild(const QString& childId);
    void chooseGame(int game);
    QString chosenChildId() const;
    int chosenGame() const;

    JournalSession& session() const { return *session_; }
    QListView* childrenView() const { return childrenView_; }
    ChildrenListModel* childrenModel() const { return children_; }
    ResultsCharts* charts() const { return charts_; }
    GamesOverview* overview() const { return overview_; }
    // The categories' confusions shown above the missed pictures, one a line.
    QString confusionsShown() const;
    MissedPicturesModel* missedModel() const { return missed_; }
    PlaysTableModel* playsModel() const { return plays_; }
    // What the window shows in place of the results (an empty state), or
    // why the journal cannot be used; empty while results are shown.
    QString shownNotice() const;
    bool showsJournalProblem() const;
    QPushButton* freshJournalButton() const;
    QPushButton* tryAgainButton() const;
    // What the journal bar says besides the journal's place: that the games
    // cannot write it, or how many records wait to be sent.
    QString journalNote() const;
    // Copies what can still be read of the damaged journal set aside by
    // "Start a fresh journal" into the fresh one.
    void copyReadable();
    // Background checks of the journal (its pages, its note) not yet
    // answered; for tests.
    int checksRunning() const { return checksRunning_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* createChildrenPanel();
    QWidget* createResultsPanel();
    QWidget* createProblemPage();
    QWidget* createJournalBar();
    void openJournal();
    void showJournalProblem(const journal::JournalProblem& problem);
    void showJournalNote();
    void checkInBackground();
    // The background check of a journal just opened, the first time only.
    void checkOnce();
    void showChildren(const QString& chooseId);
    void loadResults();
    void updateActions();
    void showNotice(const QString& text);
    void reportFailure(const QString& what, const QString& failure);
    void askToAddChild();
    void chooseFolderAndPlay();
    void askToExport();
    void askToExportJournal();
    void askToImportJournal();
    bool askToJoin(const QString& name);
    void joinSameNamed(QStringList names, std::function<bool(const QString& name)> join);
    void chooseJournalPlace();

    journal::JournalLocation location_;
    std::function<QString()> openFolder_;
    std::function<QDate()> today_;
    JournalSession* session_;
    ThumbnailLoader* thumbnails_;
    ChildrenListModel* children_;
    MissedPicturesModel* missed_;
    PlaysTableModel* plays_;
    QStackedWidget* pages_ = nullptr; // opening, the problem, the children
    QStackedWidget* results_ = nullptr; // a notice, or the results
    QStackedWidget* missedPage_ = nullptr;
    MessageBar* messages_ = nullptr;
    QListView* childrenView_ = nullptr;
    QLabel* childTitle_ = nullptr;
    QLabel* childFigures_ = nullptr;
    QComboBox* game_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* settings_ = nullptr;
    QPushButton* play_ = nullptr;
    QLabel* playFolder_ = nullptr;
    ResultsCharts* charts_ = nullptr;
    GamesOverview* overview_ = nullptr;
    QLabel* confusions_ = nullptr;
    QPushButton* exportJournal_ = nullptr;
    QPushButton* changeFolder_ = nullptr;
    QLabel* notice_ = nullptr;
    JournalProblemPage* problemPage_ = nullptr;
    QLabel* journalPlace_ = nullptr;
    QLabel* journalNote_ = nullptr;
    QString damagedJournal_; // set aside by the last fresh start, to copy from
    int checksRunning_ = 0;
    bool checkPending_ = false; // the journal just opened is to be checked
    // Each load of results counts up, so that an answer for a child or game
    // chosen before is dropped.
    int resultsAsked_ = 0;
    QString overviewChild_; // the child the overview was read for
    bool listing_ = false; // the children are being listed anew
    bool gameStarted_ = false; // by Play: its records are read on coming back
};

} // namespace editor
