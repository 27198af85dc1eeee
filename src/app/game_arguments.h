#pragma once

#include <QString>
#include <QStringList>

// What the game was asked to do on its command line. The game takes one
// argument, the folder of a game to play, and --child NAME, the child whose
// plays the results journal records; the window toolkit's own options are
// ignored, since the game places and sizes its window itself.
struct GameArguments {
    QString folder; // a game folder; empty for the folder of the executable
    QString child; // as written; empty when not given
    bool help = false; // --help: print the usage and end
    QString refusal; // why the command line cannot be used; empty when it can
};

// `arguments` without the program name.
GameArguments parseGameArguments(const QStringList& arguments);

// The child the plays are recorded under when the command line names none.
QString unnamedChild();

// The usage text of --help and of a refused command line.
QString gameUsage();
