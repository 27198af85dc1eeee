#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// What the journal keeps of a play: who played which game of which folder,
// every board shown and every choice made on it. The game fills these in as
// the child plays; the journal stores them as they are.
namespace journal {

// How a choice was made.
enum class Input { Mouse, Keyboard, Switch };
// "mouse", "keyboard" or "switch": the word the CSV export and the database use.
QString inputName(Input input);

// One picture on a board.
struct BoardPicture {
    int tile = 0; // the tile's number on the board, from 1
    QString file; // the picture file as Game.ini names it
    QString category; // the category's name
    QString item; // the item's name
    bool answer = false; // one of the right answers of the task
};

// One click or key selection of a tile.
struct Choice {
    int tile = 0;
    bool right = false;
    qint64 ms = 0; // since the board appeared
    Input input = Input::Mouse;
};

// One board: what was on it and what the child chose.
struct Task {
    int number = 0; // from 1 within the play
    QDateTime shown;
    QList<BoardPicture> pictures;
    QList<Choice> choices;
};

struct PlayStart {
    QString child;
    int game = 0; // 1 to 4
    QString folder; // the game folder, absolute
    QDateTime started;
};

struct PlayEnd {
    QDateTime ended;
    QString verdict; // the text shown; empty when the play was left unfinished
    int seconds = 0; // the seconds shown with it
};

} // namespace journal
