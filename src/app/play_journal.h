#pragma once

#include "app/catalogue_names.h"
#include "journal/journal_records.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class T_Main;
namespace journal {
class JournalWriter;
}

// What the window tells the results journal: a play begun, each board shown
// and each tile chosen on it, the verdict or the play left unfinished. A board
// is handed to the journal when it is solved, the next one replaces it or the
// play ends, so a task is written whole or not at all. Everything here only notes numbers
// and names and returns; the journal writes on a thread of its own. Without a
// journal every call returns at once and nothing is kept.
class PlayJournal {
public:
    PlayJournal(T_Main& window, journal::JournalWriter* writer, QString child, const QString& iniPath);

    // A new board of `game` is on the screen; `answerTiles` are the tiles
    // that answer it. The board shown before it, if any, is finished.
    void boardShown(int game, const QList<int>& answerTiles);
    // Game 4: the tiles came back with one picture replaced. The child
    // chooses on this board, so its pictures are taken again and the
    // milliseconds of the choices count from now.
    void boardChanged();
    // The child chose `tile` on the board shown, by mouse, key or switch.
    void tileChosen(int tile);
    // The board is solved though it stays on the screen a moment longer
    // (game 2's pair): its task is handed over now, and what is chosen until
    // the next board belongs to no task.
    void boardSolved();

    // The play whose first board was just shown has begun. The window leaves
    // a play under way before it draws the new play's first board.
    void playStarted(int game);
    // The play ended with this verdict and these seconds on the screen.
    void playEnded(const QString& verdict, int seconds);
    // The play was left before its end (Back, Escape, the window closed);
    // nothing happens when no play is under way.
    void playLeft();

private:
    struct Board {
        int game = 0;
        QList<int> answerTiles;
        std::int64_t choosingFromMs = 0; // the board the choices are made on
        journal::Task task;
    };

    QList<journal::BoardPicture> picturesOnBoard(const Board& board);
    void handOverBoard();
    QDateTime now() const;

    T_Main& window_;
    journal::JournalWriter* writer_;
    QString child_;
    QString folder_;
    CatalogueNames names_;
    QString playId_; // empty while no play is under way
    int tasksHandedOver_ = 0;
    std::optional<Board> board_;
};
