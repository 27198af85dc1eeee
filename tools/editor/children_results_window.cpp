/*
 * Runs the window in which an adult picks a child of the journal, sees their results and starts a
 * game for them. openJournal opens the session and leads to showChildren, which fills the list and
 * calls loadResults for the current child and game; updateActions then fits the buttons to the
 * state. Work on the journal goes to session_ as two functions, one that uses the reader and one
 * that takes its answer into the widgets. Answers come later, when the choice may have changed, so
 * they are matched against resultsAsked_, the child or the location before they are shown.
 */
#include "children_results_window.h"

#include "child_settings_dialog.h"
#include "background_answer.h"
#include "children_list_model.h"
#include "editor_icons.h"
#include "game_launcher.h"
#include "games_overview.h"
#include "game_names.h"
#include "journal_place.h"
#include "journal_place_dialog.h"
#include "journal_problem_page.h"
#include "journal_session.h"
#include "message_bar.h"
#include "missed_by_picture.h"
#include "missed_pictures_model.h"
#include "plays_table_model.h"
#include "results_charts.h"
#include "results_csv.h"
#include "safe_file_name.h"
#include "shown_child_name.h"
#include "thumbnail_loader.h"

#include "journal/journal_check.h"
#include "journal/journal_reader.h"
#include "journal/journal_sender.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace editor {
namespace {

const QSize kMissedThumbnail(56, 56);
constexpr int kMissedRows = 20;
constexpr int kConfusionLines = 3;
// The game folder Play started last, for the sessions without one open.
const QString kPlayFolderKey = QStringLiteral("results/playFolder");

// The tables of one child and game, read and gathered in one go.
struct Results {
    QList<MissedPicture> missed;
    QList<CategoryConfusion> confusions;
    QList<journal::PlaySummary> plays;
    // Tells an empty table from a failed question; the tables are filled only when this is none.
    journal::JournalProblem problem;
};

struct Listed {
    QList<journal::ChildSummary> children;
    journal::JournalProblem problem;
};

struct Days {
    QList<journal::DayFigures> days;
    journal::JournalProblem problem;
};

// What the journal bar says of the journal besides its place: that the games
// cannot write it, or how many records wait to be sent to the server.
QString noteOnJournal(const journal::JournalLocation& location, const QString& localFile)
{
    // A count of zero or less gives no note, and the error text is not shown.
    if (location.isServer()) {
        QString error;
        const int waiting = journal::recordsWaitingToBeSent(localFile, &error);
        if (waiting > 0)
            return ChildrenResultsWindow::tr("%n record(s) of this computer wait to be sent to the server.", "",
                                             waiting);
        return {};
    }
    // A journal that does not exist yet is judged by its folder alone: a writable folder gives no
    // note, a read-only one gives the warning. An existing file must be writable as well.
    const QFileInfo file(location.sqliteFile);
    // The games write beside the file too (its -wal and -shm files).
    if ((file.exists() && !file.isWritable()) || !QFileInfo(file.absolutePath()).isWritable())
        return ChildrenResultsWindow::tr("The games cannot write to this journal: it or its folder is read-only. "
                                         "Plays are not recorded until that is changed.");
    return {};
}

// A name as a dialog or a heading shows it: whole unless very long.
QString shortName(const QString& name, const QFontMetrics& metrics, int width = 480)
{
    return metrics.elidedText(shownChildName(name), Qt::ElideRight, width);
}

QString documentsFolder()
{
    // The answer is empty when the system names no such folder; the home folder then serves as the
    // starting place of the file dialogs.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

QTableView* makeTable(QAbstractItemModel* model)
{
    auto* table = new QTableView;
    // The view does not take over the model: the models passed here are children of the window.
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideMiddle);
    return table;
}

QLabel* makeNotice()
{
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMargin(24);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: palette(dark);"));
    return label;
}

} // namespace

ChildrenResultsWindow::ChildrenResultsWindow(platform::PictureService& pictures,
                                             const journal::JournalLocation& location,
                                             std::function<QString()> openFolder, QWidget* parent)
    : QMainWindow(parent),
      location_(location),
      openFolder_(std::move(openFolder)),
      today_([] { return QDate::currentDate(); }),
      session_(new JournalSession(this)),
      thumbnails_(new ThumbnailLoader(pictures, kMissedThumbnail, this)),
      children_(new ChildrenListModel(this)),
      missed_(new MissedPicturesModel(thumbnails_, this)),
      plays_(new PlaysTableModel(this))
{
    setObjectName(QStringLiteral("childrenResultsWindow"));
    setWindowTitle(tr("Children and results"));

    // The order in which the pages are added is used by number throughout the class: 0 while the
    // journal opens, 1 for a problem, 2 for the children and their results. A new page belongs at
    // the end, or the numbers must be changed everywhere.
    auto* opening = makeNotice();
    opening->setText(tr("Opening the journal…"));
    auto* splitter = new QSplitter;
    splitter->addWidget(createChildrenPanel());
    splitter->addWidget(createResultsPanel());
    // Only the results have a stretch factor, so extra width goes to them and the children's panel
    // stays near its first width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 930});
    splitter->setChildrenCollapsible(false);
    pages_ = new QStackedWidget;
    pages_->addWidget(opening);
    pages_->addWidget(createProblemPage());
    pages_->addWidget(splitter);

    messages_ = new MessageBar;
    // The one offer the window makes: copying from a damaged journal set aside.
    connect(messages_, &MessageBar::offerTaken, this, &ChildrenResultsWindow::copyReadable);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(messages_);
    layout->addWidget(pages_, 1);
    layout->addWidget(createJournalBar());
    setCentralWidget(central);

    auto* refreshAction = new QAction(tr("Refresh"), this);
    refreshAction->setShortcut(QKeySequence::Refresh);
    connect(refreshAction, &QAction::triggered, this, &ChildrenResultsWindow::refresh);
    addAction(refreshAction);
    auto* closeAction = new QAction(this);
    closeAction->setShortcut(QKeySequence::Close);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    // Connected after the panels are built, because the handlers use widgets of both. Filling
    // game_ with its entries has therefore not started a load.
    connect(children_, &ChildrenListModel::renameRequested, this, &ChildrenResultsWindow::renameChild);
    connect(childrenView_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // showChildren is replacing the list and moving the row; it loads the results itself when
        // it is done.
        if (listing_)
            return;
        loadResults();
        updateActions();
    });
    connect(game_, &QComboBox::currentIndexChanged, this, [this] {
        overview_->setChosenGame(chosenGame());
        loadResults();
    });
    // A choice in the overview only moves the combo box, whose signal then loads the results, so
    // both ways of choosing a game share one path.
    connect(overview_, &GamesOverview::gameChosen, this, &ChildrenResultsWindow::chooseGame);

    resize(1240, 780);
    // Comes last because it writes to labels and pages created above.
    openJournal();
}

ChildrenResultsWindow::~ChildrenResultsWindow() = default;

QWidget* ChildrenResultsWindow::createChildrenPanel()
{
    auto* heading = new QLabel(tr("Children"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    heading->setFont(bold);

    childrenView_ = new QListView;
    childrenView_->setObjectName(QStringLiteral("childrenList"));
    childrenView_->setModel(children_);
    childrenView_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    childrenView_->setTextElideMode(Qt::ElideRight);
    childrenView_->setUniformItemSizes(true);
    childrenView_->setSpacing(2);

    auto* add = new QPushButton(themedIcon(QStringLiteral("list-add")), tr("Add…"));
    add->setToolTip(tr("Add a child by name"));
    connect(add, &QPushButton::clicked, this, &ChildrenResultsWindow::askToAddChild);
    rename_ = new QPushButton(tr("Rename"));
    rename_->setToolTip(tr("Rename the chosen child (F2)"));
    connect(rename_, &QPushButton::clicked, this, [this] {
        childrenView_->setFocus();
        childrenView_->edit(childrenView_->currentIndex());
    });
    settings_ = new QPushButton(themedIcon(QStringLiteral("preferences-system")), tr("Settings…"));
    settings_->setObjectName(QStringLiteral("childSettingsButton"));
    settings_->setToolTip(tr("The chosen child's own settings: scanning, speech, sounds"));
    connect(settings_, &QPushButton::clicked, this, &ChildrenResultsWindow::editChosenChildSettings);
    delete_ = new QPushButton(themedIcon(QStringLiteral("edit-delete")), tr("Delete…"));
    delete_->setToolTip(tr("Delete the chosen child with all their results"));
    connect(delete_, &QPushButton::clicked, this, &ChildrenResultsWindow::deleteChosenChild);
    auto* deleteKey = new QAction(childrenView_);
    deleteKey->setShortcut(QKeySequence::Delete);
    // Active only while the list itself has the focus. While a name is being edited the focus is
    // in the editor, so Delete removes a character there and does not ask to delete the child.
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteKey, &QAction::triggered, this, &ChildrenResultsWindow::deleteChosenChild);
    childrenView_->addAction(deleteKey);

    play_ = new QPushButton(themedIcon(QStringLiteral("media-playback-start")), tr("Play"));
    play_->setObjectName(QStringLiteral("playButton"));
    QFont big = play_->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    play_->setFont(big);
    play_->setMinimumHeight(44);
    connect(play_, &QPushButton::clicked, this, &ChildrenResultsWindow::chooseFolderAndPlay);
    playFolder_ = new QLabel;
    playFolder_->setObjectName(QStringLiteral("playFolder"));
    playFolder_->setWordWrap(true);
    playFolder_->setStyleSheet(QStringLiteral("color: palette(dark);"));
    changeFolder_ = new QPushButton(tr("Another folder…"));
    changeFolder_->setToolTip(tr("Choose the game folder to play"));
    changeFolder_->setFlat(true);
    connect(changeFolder_, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(
            this, tr("Choose the game folder to play"), playFolder().isEmpty() ? QDir::homePath() : playFolder());
        if (folder.isEmpty())
            return;
        // This starts the game in the folder as well as choosing it, and an existing folder is
        // remembered even if the start fails.
        if (const QString failure = playChosenChild(folder); !failure.isEmpty())
            messages_->showProblem(failure);
    });

    exportJournal_ = new QPushButton(themedIcon(QStringLiteral("document-export")), tr("Export journal…"));
    exportJournal_->setToolTip(tr("Save the chosen child's results in a file, to take them to another computer"));
    connect(exportJournal_, &QPushButton::clicked, this, &ChildrenResultsWindow::askToExportJournal);
    auto* importJournal = new QPushButton(themedIcon(QStringLiteral("document-import")), tr("Import journal…"));
    importJournal->setToolTip(tr("Add the results of a journal file from another computer"));
    connect(importJournal, &QPushButton::clicked, this, &ChildrenResultsWindow::askToImportJournal);
    auto* transfer = new QHBoxLayout;
    for (QPushButton* button : {exportJournal_, importJournal}) {
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        transfer->addWidget(button);
    }

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add, rename_, delete_}) {
        // Never narrower than their words: the panel grows instead.
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->addWidget(heading);
    layout->addWidget(childrenView_, 1);
    layout->addLayout(buttons);
    layout->addWidget(settings_);
    layout->addLayout(transfer);
    layout->addSpacing(6);
    layout->addWidget(play_);
    layout->addWidget(playFolder_);
    layout->addWidget(changeFolder_, 0, Qt::AlignLeft);
    return panel;
}

QWidget* ChildrenResultsWindow::createResultsPanel()
{
    childTitle_ = new QLabel;
    childTitle_->setObjectName(QStringLiteral("childTitle"));
    QFont title = childTitle_->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.35);
    childTitle_->setFont(title);
    childTitle_->setTextFormat(Qt::PlainText);
    childFigures_ = new QLabel;
    childFigures_->setStyleSheet(QStringLiteral("color: palette(dark);"));

    game_ = new QComboBox;
    game_->setObjectName(QStringLiteral("gameChoice"));
    // The game's number is kept as the entry's data, so chosenGame and chooseGame do not depend on
    // the row: row 0 holds game 1.
    for (int game = 1; game <= 4; ++game)
        game_->addItem(gameName(game), game);
    game_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* gameLabel = new QLabel(tr("&Game:"));
    gameLabel->setBuddy(game_);
    export_ = new QPushButton(themedIcon(QStringLiteral("document-save-as")), tr("Export CSV…"));
    export_->setToolTip(tr("Save the plays shown as a table for a spreadsheet"));
    connect(export_, &QPushButton::clicked, this, &ChildrenResultsWindow::askToExport);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(childTitle_);
    titles->addWidget(childFigures_);
    // The child and their four games first, then the one game's details.
    auto* gameRow = new QHBoxLayout;
    gameRow->addWidget(gameLabel);
    gameRow->addWidget(game_);
    gameRow->addStretch(1);
    gameRow->addWidget(export_);

    charts_ = new ResultsCharts;
    auto* missedTable = makeTable(missed_);
    missedTable->setObjectName(QStringLiteral("missedTable"));
    missedTable->setIconSize(kMissedThumbnail);
    missedTable->setTextElideMode(Qt::ElideRight);
    // A picture of 56 pixels and 8 pixels of room make rows of 64.
    missedTable->verticalHeader()->setDefaultSectionSize(kMissedThumbnail.height() + 8);
    missedTable->horizontalHeader()->setSectionResizeMode(MissedPicturesModel::Missed, QHeaderView::Stretch);
    missedTable->horizontalHeader()->setSectionResizeMode(MissedPicturesModel::Times, QHeaderView::ResizeToContents);
    missedTable->horizontalHeader()->setSectionResizeMode(MissedPicturesModel::ChosenInstead, QHeaderView::Stretch);
    confusions_ = new QLabel;
    confusions_->setObjectName(QStringLiteral("categoryConfusions"));
    confusions_->setTextFormat(Qt::PlainText);
    confusions_->setWordWrap(true);
    confusions_->setMargin(4);
    auto* missedWithSummary = new QWidget;
    auto* missedLayout = new QVBoxLayout(missedWithSummary);
    missedLayout->setContentsMargins(0, 0, 0, 0);
    missedLayout->addWidget(confusions_);
    missedLayout->addWidget(missedTable, 1);
    auto* noMisses = makeNotice();
    noMisses->setText(tr("No picture missed in this game yet."));
    // Page 0 says that nothing was missed, page 1 holds the table; loadResults picks one by the
    // number of rows.
    missedPage_ = new QStackedWidget;
    missedPage_->addWidget(noMisses);
    missedPage_->addWidget(missedWithSummary);

    auto* playsTable = makeTable(plays_);
    playsTable->setObjectName(QStringLiteral("playsTable"));
    QHeaderView* columns = playsTable->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(PlaysTableModel::Folder, QHeaderView::Stretch);
    // Years of plays are thousands of rows of the same shape: the widths are
    // taken from the first ones rather than measured on every row.
    columns->setResizeContentsPrecision(100);

    auto* tabs = new QTabWidget;
    tabs->addTab(missedPage_, tr("Pictures most often missed"));
    tabs->addTab(playsTable, tr("Plays"));
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(charts_);
    split->addWidget(tabs);
    split->setChildrenCollapsible(false);
    // The charts get the larger share of extra height, 3 to 2.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    notice_ = makeNotice();
    notice_->setObjectName(QStringLiteral("resultsNotice"));
    // Page 0 is the notice and page 1 the charts with the tables; shownNotice relies on these
    // numbers.
    results_ = new QStackedWidget;
    results_->addWidget(notice_);
    results_->addWidget(split);

    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 0, 0, 0);
    overview_ = new GamesOverview;
    layout->addLayout(titles);
    layout->addWidget(overview_);
    layout->addLayout(gameRow);
    layout->addWidget(results_, 1);
    return panel;
}

QWidget* ChildrenResultsWindow::createProblemPage()
{
    problemPage_ = new JournalProblemPage;
    // The page only passes on what the adult asks for; the window holds the session and the
    // location and does the work.
    connect(problemPage_, &JournalProblemPage::freshJournalAsked, this, &ChildrenResultsWindow::startFreshJournal);
    connect(problemPage_, &JournalProblemPage::tryAgainAsked, this, &ChildrenResultsWindow::openJournal);
    connect(problemPage_, &JournalProblemPage::placeAsked, this, &ChildrenResultsWindow::chooseJournalPlace);
    return problemPage_;
}

QWidget* ChildrenResultsWindow::createJournalBar()
{
    journalPlace_ = new QLabel;
    journalPlace_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    journalPlace_->setStyleSheet(QStringLiteral("color: palette(dark);"));
    auto* change = new QPushButton(tr("Where the results are kept…"));
    connect(change, &QPushButton::clicked, this, &ChildrenResultsWindow::chooseJournalPlace);
    journalNote_ = new QLabel;
    journalNote_->setObjectName(QStringLiteral("journalNote"));
    journalNote_->setWordWrap(true);
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(journalPlace_, 1);
    layout->addWidget(journalNote_, 1);
    layout->addWidget(change);
    return bar;
}

void ChildrenResultsWindow::setJournalLocation(const journal::JournalLocation& location)
{
    // Changed before anything is opened, so that answers still on their way for the old journal no
    // longer match and are dropped.
    location_ = location;
    openJournal();
}

void ChildrenResultsWindow::openJournal()
{
    // Serves the first opening, a changed location, a retry and a fresh journal, so it puts the
    // place, the note and the page back to their starting state before it asks the session.
    journalPlace_->setText(tr("Results journal: %1").arg(QDir::toNativeSeparators(location_.describe())));
    pages_->setCurrentIndex(0);
    // Cleared at once because the new note comes later, and the old one may speak of another
    // journal.
    journalNote_->clear();
    showJournalNote();
    session_->open(location_, [this](const journal::JournalProblem& problem) {
        // After a failed opening no list is asked for. The problem page stays until a retry, a
        // fresh journal or another place leads back to openJournal.
        if (!problem.isNone()) {
            showJournalProblem(problem);
            return;
        }
        pages_->setCurrentIndex(2);
        // The check of every page reads the whole file: it starts once the
        // window shows the first child's results, not before them.
        checkPending_ = true;
        showChildren({});
    });
}

void ChildrenResultsWindow::showJournalProblem(const journal::JournalProblem& problem)
{
    problemPage_->showProblem(location_, problem);
    pages_->setCurrentIndex(1);
}

void ChildrenResultsWindow::showJournalNote()
{
    // Asked beside the session: the records waiting to be sent matter most
    // when the server cannot be reached and the session has no journal open.
    ++checksRunning_;
    // The location and the local file are captured as copies, since the work runs on a thread of
    // its own and location_ may change meanwhile.
    answerInBackground<QString>(
        this, [location = location_, local = journal::defaultJournalFile()] { return noteOnJournal(location, local); },
        [this, asked = location_.describe()](QString note) {
            // Counted down before the comparison, so that an outdated answer ends its check too.
            --checksRunning_;
            // Another journal may have been chosen while the question ran; the note would then
            // stand beside the wrong place.
            if (location_.describe() == asked)
                journalNote_->setText(note);
        });
}

void ChildrenResultsWindow::checkOnce()
{
    // loadResults calls this at the end of a load. openJournal sets the flag and the first call
    // clears it, so choosing other children or games afterwards does not read the whole file
    // again.
    if (!checkPending_)
        return;
    checkPending_ = false;
    checkInBackground();
}

void ChildrenResultsWindow::checkInBackground()
{
    // Only a journal file can be read this way; for a server nothing is started and checksRunning_
    // stays as it is.
    if (location_.isServer())
        return;
    // Reading every page of a large journal takes a while: on a thread of
    // its own, beside the questions the window asks.
    ++checksRunning_;
    answerInBackground<journal::JournalCheck>(
        this, [file = location_.sqliteFile] { return journal::checkJournalFile(file); },
        [this, file = location_.sqliteFile](journal::JournalCheck check) {
            --checksRunning_;
            // A finding counts only while the window still shows the file that was checked. After
            // a move to a server or to another file it is dropped, as the problem page would name
            // the wrong journal.
            if (!check.sound && !location_.isServer() && location_.sqliteFile == file)
                showJournalProblem({journal::JournalProblem::Kind::Damaged, check.finding});
        });
}

QPushButton* ChildrenResultsWindow::freshJournalButton() const
{
    return problemPage_->freshJournalButton();
}

QPushButton* ChildrenResultsWindow::tryAgainButton() const
{
    return problemPage_->tryAgainButton();
}

QString ChildrenResultsWindow::journalNote() const
{
    return journalNote_->text();
}

bool ChildrenResultsWindow::showsJournalProblem() const
{
    return pages_->currentIndex() == 1;
}

void ChildrenResultsWindow::startFreshJournal()
{
    if (location_.isServer())
        return;
    // The file is moved only once the session has closed it, so the rest waits for the answer to
    // close.
    session_->close([this] {
        QString keptAs;
        // With no file there nothing is moved: keptAs stays empty, a new journal is opened and no
        // offer to copy is made. A failed move returns before openJournal, or the old file would
        // be opened again as if it were fresh.
        if (QFileInfo::exists(location_.sqliteFile) && !journal::JournalReader::setAsideBroken(location_, &keptAs)) {
            showJournalProblem({journal::JournalProblem::Kind::Other,
                                tr("The old journal could not be moved aside, so no fresh one was started.")});
            return;
        }
        openJournal();
        // Kept for copyReadable, which runs only when the adult takes the offer; an empty path
        // makes it do nothing.
        damagedJournal_ = keptAs;
        if (!keptAs.isEmpty())
            messages_->showOffer(
                tr("A fresh journal was started. The old one is kept as %1.").arg(QDir::toNativeSeparators(keptAs)),
                tr("Copy what can still be read"));
    });
}

void ChildrenResultsWindow::copyReadable()
{
    if (damagedJournal_.isEmpty())
        return;
    session_->ask<journal::JournalReader::ImportResult>(
        this, [file = damagedJournal_](journal::JournalReader& reader) { return reader.copyReadable(file); },
        [this](journal::JournalReader::ImportResult result) {
            messages_->showProblem(result.message, !result.ok);
            // The copy may have brought children and plays, so the list is read again with the
            // same child kept.
            if (result.ok)
                showChildren(chosenChildId());
        });
}

void ChildrenResultsWindow::refresh()
{
    // On the problem page a refresh opens the journal again from the start; on the results page it
    // reads the list anew; while the journal is still being opened it does nothing.
    if (pages_->currentIndex() == 1) {
        openJournal();
        return;
    }
    if (pages_->currentIndex() == 2)
        showChildren(chosenChildId());
}

// gameStarted_ is set by the first game that starts and stays set, so from then on coming back to
// the window can read the list again. The test for pending questions keeps such reloads from
// piling up behind those not yet answered.
void ChildrenResultsWindow::changeEvent(QEvent* event)
{
    // Back from a game started with Play: show what it recorded. Otherwise
    // the lists stay as they are, scrolled where they were.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && gameStarted_ && pages_->currentIndex() == 2 &&
        session_->pending() == 0)
        showChildren(chosenChildId());
    QMainWindow::changeEvent(event);
}

void ChildrenResultsWindow::showChildren(const QString& chooseId)
{
    // Forgetting whose overview was read makes loadResults ask for it again, since the plays may
    // have changed.
    overviewChild_.clear();
    session_->ask<Listed>(
        this,
        [](journal::JournalReader& reader) {
            // Values in braces are worked out from left to right, so problem() is asked after
            // children() and can tell how that went. As plain function arguments their order would
            // be open.
            return Listed {reader.children(), reader.problem()};
        },
        [this, chooseId](Listed listed) {
            // A journal that failed to answer is never shown as empty.
            if (!listed.problem.isNone()) {
                showJournalProblem(listed.problem);
                return;
            }
            QList<journal::ChildSummary> children = std::move(listed.children);
            // Read before setChildren, whose reset clears the current row. An empty chooseId
            // stands for the child chosen when the answer arrives.
            const QString keep = chooseId.isEmpty() ? chosenChildId() : chooseId;
            // One load of results for the child chosen at the end, not one
            // for each row the selection passes.
            listing_ = true;
            children_->setChildren(std::move(children));
            // A child that is found keeps its own row. One that is not found gives -1, which
            // becomes row 0 if there are children and stays -1 for an empty list.
            const int row = std::max(children_->rowOf(keep), children_->rowCount() > 0 ? 0 : -1);
            if (row >= 0)
                childrenView_->setCurrentIndex(children_->index(row));
            listing_ = false;
            // Called outright, because listing_ silenced the signal of the selection. It also
            // brings in new plays when the same child stays chosen.
            loadResults();
            updateActions();
        });
}

QString ChildrenResultsWindow::chosenChildId() const
{
    // The empty text stands for no child, and callers test for it. A result that is not empty
    // means that the current row is valid and that rowOf finds the id, which is why they index the
    // list with it unchecked.
    const QModelIndex current = childrenView_->currentIndex();
    if (!current.isValid() || current.row() >= children_->children().size())
        return {};
    return children_->children()[current.row()].id;
}

int ChildrenResultsWindow::chosenGame() const
{
    return game_->currentData().toInt();
}

void ChildrenResultsWindow::chooseChild(const QString& childId)
{
    // An id that is not in the list leaves the choice alone. Moving the current row is enough, as
    // its signal loads the results.
    const int row = children_->rowOf(childId);
    if (row >= 0)
        childrenView_->setCurrentIndex(children_->index(row));
}

void ChildrenResultsWindow::chooseGame(int game)
{
    game_->setCurrentIndex(game_->findData(game));
}

void ChildrenResultsWindow::loadResults()
{
    // Each call takes the next number. If one child is asked for as 7 and another as 8, the
    // answers for 7 find resultsAsked_ at 8 and are dropped. The number rises before the test for
    // an empty id, so that answers under way cannot replace the notice for an empty list.
    const int asked = ++resultsAsked_;
    const QString childId = chosenChildId();
    const int game = chosenGame();
    if (childId.isEmpty()) {
        childTitle_->clear();
        childFigures_->clear();
        overview_->hide();
        showNotice(tr("No children yet.\n\nPress Add to name a child, choose the child and press Play: the games "
                      "they play are recorded here, day by day."));
        // Without a child there are no results to wait for, so the check of the file can start
        // now.
        checkOnce();
        return;
    }
    // The reference holds only until the next setChildren, so the functions passed on below
    // capture the id and not the child.
    const journal::ChildSummary& child = children_->children()[children_->rowOf(childId)];
    childTitle_->setText(shortName(child.name, childTitle_->fontMetrics()));
    childTitle_->setToolTip(shownChildName(child.name));
    childFigures_->setText(child.lastPlay.isValid()
                               ? tr("%n play(s) in all games, the last on %1", "", child.plays)
                                     .arg(QLocale().toString(child.lastPlay.toLocalTime(), QLocale::ShortFormat))
                               : tr("No plays yet"));
    // The charts come first, the tables after them: on a journal of years
    // the misses and the plays take as long again to read.
    session_->ask<Days>(
        this,
        [childId, game](journal::JournalReader& reader) {
            return Days {reader.days(childId, game), reader.problem()};
        },
        [this, asked](Days answer) {
            if (asked != resultsAsked_)
                return;
            if (!answer.problem.isNone()) {
                showJournalProblem(answer.problem);
                return;
            }
            const QList<journal::DayFigures>& days = answer.days;
            charts_->setDays(days);
            // The tables still hold the rows of the last choice. They are emptied together with
            // the new charts, so that charts and tables of different children or games are not
            // seen side by side.
            missed_->setMisses({}, {});
            plays_->setPlays({});
            // Without days the page is left alone; the answer with the tables decides between the
            // notice and the results.
            if (!days.isEmpty())
                results_->setCurrentIndex(1);
        });
    // The four games at a glance, for a child who has played at all; read
    // again for another child or when the plays are read anew, not for
    // another game.
    overview_->setVisible(child.plays > 0);
    overview_->setChosenGame(game);
    if (child.plays > 0 && overviewChild_ != childId) {
        overviewChild_ = childId;
        // Taken when the question is asked and passed along as a copy, so waiting past midnight
        // does not shift the weeks.
        const QDate today = today_();
        session_->ask<QList<journal::GameOverview>>(
            this,
            [childId, today](journal::JournalReader& reader) {
                return reader.overview(childId, today, GamesOverview::kWeeks);
            },
            [this, childId](QList<journal::GameOverview> games) {
                // Compared by child and not by resultsAsked_: a change of game raises that number,
                // while the overview covers all the games and still holds.
                if (childId == chosenChildId())
                    overview_->setGames(games);
            });
    }
    session_->ask<Results>(
        this,
        [childId, game](journal::JournalReader& reader) {
            // Gathered on the journal's thread too: a child of years has
            // thousands of kinds of misses.
            Results results;
            const QList<journal::CategorisedMiss> misses = reader.categorisedMisses(childId, game);
            // Looked at before the plays are asked for, so that a failure here is kept and
            // returned at once; after the plays the reader is asked again about that second step.
            results.problem = reader.problem();
            if (results.problem.isNone()) {
                // Only the first 20 pictures of the grouped list are kept for the table, but the
                // confusions are worked out from all the misses, not from these 20.
                results.missed = groupByPicture(misses).mid(0, kMissedRows);
                results.confusions = categoryConfusions(misses);
                results.plays = reader.plays(childId, game);
                results.problem = reader.problem();
            }
            return results;
        },
        [this, asked](Results results) {
            if (asked != resultsAsked_)
                return;
            if (!results.problem.isNone()) {
                showJournalProblem(results.problem);
                return;
            }
            // The pictures are looked for in the folder open in the editor
            // first, then in the folders the plays were played from.
            QStringList folders;
            if (openFolder_)
                folders.append(openFolder_());
            // A folder that many plays share is listed once, at the place where it first comes up.
            for (const journal::PlaySummary& play : results.plays) {
                if (!folders.contains(play.folder))
                    folders.append(play.folder);
            }
            QStringList confusions;
            for (const CategoryConfusion& confusion : results.confusions.mid(0, kConfusionLines))
                confusions.append(confusionText(confusion));
            confusions_->setText(confusions.join(QLatin1Char('\n')));
            confusions_->setVisible(!confusions.isEmpty());
            missed_->setMisses(std::move(results.missed), folders);
            // Goes by the model's new row count, so it must follow setMisses.
            missedPage_->setCurrentIndex(missed_->rowCount() > 0 ? 1 : 0);
            plays_->setPlays(std::move(results.plays));
            checkOnce();
            // The notice needs both to be empty: no rows of plays and no points in the charts. The
            // plays were set just above, and the charts by the answer with the days, which was
            // asked for earlier.
            if (plays_->rowCount() == 0 && charts_->firstTryPoints().isEmpty())
                showNotice(tr("No plays of “%1” yet: press Play.").arg(gameName(chosenGame())));
            else
                results_->setCurrentIndex(1);
            // The export button depends on the number of plays, which has changed only now.
            updateActions();
        });
}

QString ChildrenResultsWindow::confusionsShown() const
{
    // isHidden tells of the label's own state. isVisible would also be false while the tab or the
    // window around the label is not shown.
    return confusions_->isHidden() ? QString() : confusions_->text();
}

void ChildrenResultsWindow::showNotice(const QString& text)
{
    notice_->setText(text);
    results_->setCurrentIndex(0);
    updateActions();
}

QString ChildrenResultsWindow::shownNotice() const
{
    // notice_ keeps its last text while other pages cover it, so the text is given only when its
    // page is the one in front.
    if (pages_->currentIndex() == 1)
        return problemPage_->text();
    if (pages_->currentIndex() == 2 && results_->currentIndex() == 0)
        return notice_->text();
    return {};
}

void ChildrenResultsWindow::updateActions()
{
    // Nothing here follows by itself: whoever changes the chosen child, the plays or the
    // remembered folder must call this afterwards.
    const bool chosen = !chosenChildId().isEmpty();
    rename_->setEnabled(chosen);
    delete_->setEnabled(chosen);
    settings_->setEnabled(chosen);
    play_->setEnabled(chosen);
    game_->setEnabled(chosen);
    export_->setEnabled(chosen && plays_->rowCount() > 0);
    exportJournal_->setEnabled(chosen);
    const QString folder = playFolder();
    // playFolder() gives nothing for a remembered folder that is gone, so the setting is read
    // again here to be able to name it.
    const QString remembered = QSettings().value(kPlayFolderKey).toString();
    if (!folder.isEmpty())
        playFolder_->setText(tr("Game folder: %1").arg(QDir::toNativeSeparators(folder)));
    else if (!remembered.isEmpty())
        playFolder_->setText(tr("The game folder played last, %1, is no longer there: Play asks for another.")
                                 .arg(QDir::toNativeSeparators(remembered)));
    else
        playFolder_->setText(tr("Play asks for a game folder."));
    // The folder open in the editor is the one played; another is chosen
    // only when none is open.
    changeFolder_->setVisible(chosen && !(openFolder_ && !openFolder_().isEmpty()) && !folder.isEmpty());
    // The list may be indexed here because chosen is true only when the current row is a valid
    // one.
    play_->setToolTip(chosen ? tr("Start the game as %1")
                                   .arg(shortName(children_->children()[childrenView_->currentIndex().row()].name,
                                                  fontMetrics(), 300))
                             : tr("Choose a child first"));
}

QString ChildrenResultsWindow::playFolder() const
{
    // The folder open in the editor comes first. The remembered one is used only if it is still a
    // folder, as it may have been moved or deleted since.
    if (const QString open = openFolder_ ? openFolder_() : QString(); !open.isEmpty())
        return open;
    const QString remembered = QSettings().value(kPlayFolderKey).toString();
    return !remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : QString();
}

void ChildrenResultsWindow::reportFailure(const QString& what, const QString& failure)
{
    messages_->showProblem(failure.isEmpty() ? what : QStringLiteral("%1 %2").arg(what, failure));
}

void ChildrenResultsWindow::askToAddChild()
{
    // Tells a cancelled dialog from an accepted empty text; addChild ignores the latter.
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("Add a child"), tr("The child's name, as the results will show it:"),
                              QLineEdit::Normal, QString(), &ok);
    if (ok)
        addChild(name);
}

void ChildrenResultsWindow::addChild(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    // Compared exactly with the list as last read: with Anna in it, " Anna " is trimmed and
    // refused, while "anna" goes on to the journal. The child already there becomes the chosen
    // one.
    for (const journal::ChildSummary& child : children_->children()) {
        if (child.name == trimmed) {
            chooseChild(child.id);
            messages_->showProblem(tr("There is already a child of that name."));
            return;
        }
    }
    using Added = std::pair<std::optional<QString>, QString>;
    session_->ask<Added>(
        this,
        [trimmed](journal::JournalReader& reader) {
            // The new child's id, or nothing on failure. The braces keep the order, so error() is
            // read after the attempt it explains.
            return Added {reader.addChild(trimmed), reader.error()};
        },
        [this](Added added) {
            if (!added.first) {
                reportFailure(tr("The child could not be added."), added.second);
                return;
            }
            // Passing the new id makes the reloaded list land on the child just added.
            showChildren(*added.first);
        });
}

void ChildrenResultsWindow::renameChild(const QString& childId, const QString& name)
{
    // The child's own id is left out, so only another child of that name blocks the change. A name
    // edited in the list arrives trimmed and not empty, as ChildrenListModel::setData sees to
    // that.
    for (const journal::ChildSummary& child : children_->children()) {
        if (child.name == name && child.id != childId) {
            messages_->showProblem(tr("There is already a child of that name."));
            return;
        }
    }
    using Renamed = std::pair<bool, QString>;
    session_->ask<Renamed>(
        this,
        [childId, name](journal::JournalReader& reader) {
            return Renamed {reader.renameChild(childId, name), reader.error()};
        },
        [this, childId](Renamed renamed) {
            if (!renamed.first)
                reportFailure(tr("The child could not be renamed."), renamed.second);
            // Read again after a failure too, so that the list shows what the journal holds.
            showChildren(childId);
        });
}

void ChildrenResultsWindow::deleteChosenChild()
{
    const QString childId = chosenChildId();
    if (childId.isEmpty())
        return;
    // A copy, because the message box below runs an event loop of its own, in which an answer from
    // the session may replace the list.
    const journal::ChildSummary child = children_->children()[children_->rowOf(childId)];
    const QString question =
        tr("Delete “%1” and all %n play(s) recorded for them? The results cannot be brought back.", "", child.plays)
            .arg(shortName(child.name, fontMetrics()));
    // Cancel is the default button, so pressing Enter deletes nothing, and closing the box counts
    // as Cancel.
    if (QMessageBox::warning(this, tr("Delete a child"), question, QMessageBox::Yes | QMessageBox::Cancel,
                             QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    using Deleted = std::pair<bool, QString>;
    session_->ask<Deleted>(
        this,
        [childId](journal::JournalReader& reader) {
            return Deleted {reader.deleteChild(childId), reader.error()};
        },
        [this](Deleted deleted) {
            if (!deleted.first)
                reportFailure(tr("The child could not be deleted."), deleted.second);
            // With an empty id showChildren looks for the child chosen now. If that is the one
            // just deleted, it is no longer found and the first row is taken; after a failure the
            // same child stays chosen.
            showChildren({});
        });
}

// Gives null when no child is chosen. open() returns at once, so the dialog lives on the heap and
// deletes itself once closed; the pointer returned must not be used after that.
ChildSettingsDialog* ChildrenResultsWindow::editChosenChildSettings()
{
    const QString childId = chosenChildId();
    if (childId.isEmpty())
        return nullptr;
    const journal::ChildSummary child = children_->children()[children_->rowOf(childId)];
    auto* dialog = new ChildSettingsDialog(*session_, childId, shortName(child.name, fontMetrics()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void ChildrenResultsWindow::chooseFolderAndPlay()
{
    // A known folder starts the game without a question. Cancelling the folder dialog leaves the
    // text empty, and nothing is started.
    QString folder = playFolder();
    if (folder.isEmpty())
        folder = QFileDialog::getExistingDirectory(this, tr("Choose the game folder to play"), QDir::homePath());
    if (folder.isEmpty())
        return;
    if (const QString failure = playChosenChild(folder); !failure.isEmpty())
        messages_->showProblem(failure);
}

QString ChildrenResultsWindow::playChosenChild(const QString& folder)
{
    const QModelIndex current = childrenView_->currentIndex();
    if (!current.isValid())
        return tr("Choose a child first.");
    const QString name = children_->children()[current.row()].name;
    // An empty text means that the game was started; otherwise it is the reason, which is handed
    // back for the caller to show.
    const QString failure = startGameForChild(folder, name, gameEnvironment(location_));
    // Joined with the old value, so that a failed start does not forget an earlier game that may
    // still be recording plays.
    gameStarted_ = gameStarted_ || failure.isEmpty();
    // The folder chosen is the one played next time too, even when the game
    // itself could not start this time.
    if (!(openFolder_ && openFolder_() == folder) && QFileInfo(folder).isDir()) {
        // The folder open in the editor is not stored, since playFolder prefers it anyway. The
        // absolute path keeps the setting valid when the editor is started from another directory.
        QSettings().setValue(kPlayFolderKey, QDir(folder).absolutePath());
        updateActions();
    }
    if (failure.isEmpty())
        statusBar()->showMessage(tr("The game was started for %1.").arg(shortName(name, fontMetrics(), 300)), 8000);
    return failure;
}

void ChildrenResultsWindow::askToExport()
{
    const QModelIndex current = childrenView_->currentIndex();
    if (!current.isValid())
        return;
    const QString suggested = suggestedCsvName();
    const QString folder = documentsFolder();
    // The dialog offers the separator the user's spreadsheet expects first.
    const QLocale locale;
    // The first filter is the one selected beforehand. The file dialog writes the adult's pick
    // back into filter, and csvFormatOfFilter turns that into the format, so both calls must use
    // the same locale.
    const QStringList filters = csvFilters(locale);
    QString filter = filters.front();
    const QString file = QFileDialog::getSaveFileName(this, tr("Export CSV"), QDir(folder).filePath(suggested),
                                                      filters.join(QStringLiteral(";;")), &filter);
    if (file.isEmpty())
        return;
    if (const QString failure = exportShown(file, csvFormatOfFilter(filter, locale)); !failure.isEmpty())
        messages_->showProblem(failure);
    else
        statusBar()->showMessage(tr("Saved %1.").arg(QDir::toNativeSeparators(file)), 8000);
}

QString ChildrenResultsWindow::suggestedCsvName() const
{
    const QString childId = chosenChildId();
    if (childId.isEmpty())
        return {};
    // A child's name may hold characters that a file name cannot. Both texts go into one call of
    // arg, which fills the two markers in one pass, so a "%2" within a name is left as it is.
    return QStringLiteral("%1 - %2.csv")
        .arg(safeFileName(children_->children()[children_->rowOf(childId)].name), safeFileName(gameName(chosenGame())));
}

QString ChildrenResultsWindow::exportShown(const QString& file, const CsvFormat& format)
{
    const QModelIndex current = childrenView_->currentIndex();
    if (!current.isValid())
        return tr("Choose a child first.");
    // The rows are taken from plays_, so the file holds the plays of the child and game in the
    // table and the journal is not read again.
    return writePlaysCsv(file, children_->children()[current.row()].name, gameName(chosenGame()), *plays_, format);
}

void ChildrenResultsWindow::askToExportJournal()
{
    const QString childId = chosenChildId();
    if (childId.isEmpty())
        return;
    const QString name = children_->children()[children_->rowOf(childId)].name;
    const QString suggested = QDir(documentsFolder()).filePath(safeFileName(name) + QStringLiteral(".journal"));
    const QString file =
        QFileDialog::getSaveFileName(this, tr("Export the child's journal"), suggested, tr("Journals (*.journal)"));
    if (file.isEmpty())
        return;
    exportChosenJournal(file);
}

void ChildrenResultsWindow::exportChosenJournal(const QString& file)
{
    // The id is taken before the question is put, so choosing another child while it waits does
    // not change whose results go into the file.
    const QString childId = chosenChildId();
    if (childId.isEmpty())
        return;
    using Exported = std::pair<bool, QString>;
    session_->ask<Exported>(
        this,
        [childId, file](journal::JournalReader& reader) {
            return Exported {reader.exportChild(childId, file), reader.error()};
        },
        [this, file](Exported exported) {
            if (exported.first)
                statusBar()->showMessage(tr("Saved %1.").arg(QDir::toNativeSeparators(file)), 8000);
            else
                reportFailure(tr("The journal could not be exported."), exported.second);
        });
}

void ChildrenResultsWindow::askToImportJournal()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Import a journal"), documentsFolder(),
                                                      tr("Journals (*.journal *.sqlite);;All files (*)"));
    if (!file.isEmpty())
        importJournal(file);
}

void ChildrenResultsWindow::importJournal(const QString& file, std::function<bool(const QString& name)> join)
{
    // A caller may bring its own answer to whether two children are one; without it the adult is
    // asked in a dialog.
    if (!join)
        join = [this](const QString& name) { return askToJoin(name); };
    using Imported = journal::JournalReader::ImportResult;
    session_->ask<Imported>(
        this, [file](journal::JournalReader& reader) { return reader.importFile(file); },
        [this, join](Imported imported) {
            if (!imported.ok) {
                messages_->showProblem(imported.message);
                return;
            }
            statusBar()->showMessage(tr("%n play(s) added.", "", imported.playsAdded), 8000);
            // Children who only share a name are kept apart by the journal;
            // the adult knows whether they are one child.
            session_->ask<QList<journal::ChildSummary>>(
                this, [](journal::JournalReader& reader) { return reader.children(); },
                [this, join](QList<journal::ChildSummary> children) {
                    QStringList names;
                    // Relies on the reader giving the children by name, so that equal names stand
                    // side by side. For Ann, Ben, Ben, Ben, Eve the comparison holds at positions
                    // 2 and 3, and Ben is added once.
                    for (qsizetype i = 1; i < children.size(); ++i) {
                        if (children[i].name == children[i - 1].name && !names.contains(children[i].name))
                            names.append(children[i].name);
                    }
                    joinSameNamed(names, join);
                });
        });
}

bool ChildrenResultsWindow::askToJoin(const QString& name)
{
    const QString question =
        tr("The journal imported has a child named “%1”, and so has this one. Are they the same child?\n\n"
           "Join them: one child afterwards, with all the plays of both. Keep apart: two children of "
           "the same name, one of which you can rename.")
            .arg(shortName(name, fontMetrics()));
    QMessageBox box(QMessageBox::Question, tr("The same child?"), question, QMessageBox::NoButton, this);
    QPushButton* joinButton = box.addButton(tr("Join them"), QMessageBox::AcceptRole);
    box.addButton(tr("Keep apart"), QMessageBox::RejectRole);
    box.setDefaultButton(joinButton);
    box.exec();
    // Escape or closing the box is not a click on this button, so it gives false and the children
    // stay apart.
    return box.clickedButton() == joinButton;
}

void ChildrenResultsWindow::joinSameNamed(QStringList names, std::function<bool(const QString& name)> join)
{
    // One name after another: each join is answered before the next question.
    if (names.isEmpty()) {
        // The end of the chain. The list is read again even if nothing was joined, because the
        // import itself may have added children and plays.
        showChildren({});
        return;
    }
    // names gets shorter by one each round, so the chain ends. After a refusal the next name
    // follows at once; after a consent it follows from the journal's answer, which carries the
    // names still left.
    const QString name = names.takeFirst();
    if (!join(name)) {
        joinSameNamed(names, join);
        return;
    }
    using Joined = std::pair<QString, QString>; // the child kept, why not
    session_->ask<Joined>(
        this,
        [name](journal::JournalReader& reader) {
            // The child made first is kept (ids begin with the time they were
            // made), under the name both share.
            QList<journal::ChildSummary> same;
            for (const journal::ChildSummary& child : reader.children()) {
                if (child.name == name)
                    same.append(child);
            }
            // An empty first text marks a failure. The list may be short because it could not be
            // read, so the reader's reason goes with it.
            if (same.size() < 2)
                return Joined {{}, reader.error()};
            std::sort(same.begin(), same.end(),
                      [](const journal::ChildSummary& a, const journal::ChildSummary& b) { return a.id < b.id; });
            // The others are joined into the first one at a time: three children take two joins,
            // and a join that fails stops the rest.
            for (qsizetype i = 1; i < same.size(); ++i) {
                if (!reader.joinChildren(same[0].id, same[i].id))
                    return Joined {{}, reader.error()};
            }
            return Joined {same[0].id, {}};
        },
        [this, names, join](Joined joined) {
            if (joined.first.isEmpty())
                reportFailure(tr("The children could not be joined."), joined.second);
            // A failed join is reported, but the remaining names still get their question.
            joinSameNamed(names, join);
        });
}

void ChildrenResultsWindow::chooseJournalPlace()
{
    JournalPlaceDialog dialog(journal::journalLocationFromEnvironment().describe(), storedJournalServer(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The server is stored before editorJournalLocation is called, so the place opened next can
    // follow the new choice. A cancelled dialog has returned above and changes nothing.
    storeJournalServer(dialog.server());
    setJournalLocation(editorJournalLocation());
}

} // namespace editor
