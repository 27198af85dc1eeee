#pragma once

#include "journal/child_overview.h"
#include "journal/journal_location.h"
#include "journal/journal_problem.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>

class QIODevice;

// What the adults' view and the journal command read and change. All calls
// are synchronous on the caller's thread; names and texts are always bound,
// never spliced into SQL.
namespace journal {

struct ChildSummary {
    QString id;
    QString name;
    int plays = 0;
    QDateTime lastPlay; // invalid when never played
};

// One day of one child's one game.
struct DayFigures {
    QDate day;
    int tasks = 0;
    double firstTryShare = 0; // tasks whose first choice was right / tasks
    double medianMsToRight = 0; // from the board to the first right choice
};

// A picture the child missed, and what was chosen in its place.
struct Miss {
    QString answerFile, answerItem;
    QString chosenFile, chosenItem;
    int times = 0;
};

struct PlaySummary {
    QString id;
    int game = 0;
    QString folder;
    QDateTime started, ended;
    QString verdict;
    int seconds = 0;
    int tasks = 0;
    int choices = 0;
    int wrong = 0;
};

class JournalReader {
public:
    // Opens (and creates or migrates) the journal; `error()` says why not.
    explicit JournalReader(const JournalLocation& location);
    ~JournalReader();
    bool isOpen() const;
    // Why the journal cannot be opened, or why the last call failed.
    QString error() const;
    // The same, with its kind; Kind::None when the last call worked.
    JournalProblem problem() const;

    QList<ChildSummary> children(); // by name, in the user's language's order
    // The new id; none when the name is taken, empty or longer than
    // kLongestChildName characters.
    std::optional<QString> addChild(const QString& name);
    bool renameChild(const QString& childId, const QString& name); // false as addChild
    // A name is for people to read in a list; an adult who pastes a page
    // into it is told so rather than filling the journal and the view.
    static constexpr int kLongestChildName = 200;
    bool deleteChild(const QString& childId); // with all the child's records

    // The child's own settings (journal_child_settings.cpp), setting name to
    // value, which the games take over their folder's; names and values are
    // checked by their callers (see rules/child_settings.h).
    QMap<QString, QString> childSettings(const QString& childId);
    bool setChildSetting(const QString& childId, const QString& setting, const QString& value);
    bool unsetChildSetting(const QString& childId, const QString& setting);
    // The settings of the child the game records under `name` (the first
    // made, as the game finds it); none when there is no such child.
    QMap<QString, QString> childSettingsByName(const QString& name);

    // Game 0 in these: every game.
    QList<DayFigures> days(const QString& childId, int game);
    QList<Miss> mostMissed(const QString& childId, int game, int limit); // the most frequent first
    QList<PlaySummary> plays(const QString& childId, int game); // game 0: all; the latest first

    // The four games of a child in the last `weeks` weeks, up to the week of
    // `today`.
    QList<GameOverview> overview(const QString& childId, QDate today, int weeks);
    // Every wrong choice of a child in a game (0: every game), grouped by the
    // pictures and their categories; the most frequent first.
    QList<CategorisedMiss> categorisedMisses(const QString& childId, int game);
    // Makes two records of one child one: `otherId`'s plays become
    // `keptId`'s, and `otherId` is deleted. Nothing changes on failure.
    bool joinChildren(const QString& keptId, const QString& otherId);

    // One row per choice, `started,child,game,folder,play,task,answer,chosen,
    // right,ms,input`, UTF-8 with a byte order mark and a header in the
    // user's language. An empty child id: every child; game 0: every game.
    bool exportCsv(QIODevice& out, const QString& childId = {}, int game = 0);
    // A child's journal in a file of its own, to move it to another computer;
    // importing it adds what is not there yet, matched by unique ids.
    bool exportChild(const QString& childId, const QString& file);
    struct ImportResult {
        bool ok = false;
        QString message; // why nothing was written, or what was added
        int playsAdded = 0;
    };
    ImportResult importFile(const QString& file);
    // Copies what can still be read of a damaged journal file into this one:
    // every child, play, task, picture and choice that reads back whole and
    // is not here yet. The damaged file is not changed.
    ImportResult copyReadable(const QString& damagedFile);

    // Moves a broken SQLite journal (with its -wal and -shm files) aside as
    // journal.sqlite.broken-YYYYMMDD-HHMMSS beside it, so that a fresh
    // journal can be started while the old one is kept. Every reader and
    // writer of it must be closed first. False on a server or when the file
    // cannot be moved; `keptAs` gets the new name.
    static bool setAsideBroken(const JournalLocation& location, QString* keptAs);

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace journal
