#pragma once

#include <QString>
#include <QStringList>

// Every picture file of the catalogue in the Game.ini at `iniPath`, as
// written there, in the order to decode them ahead of the games: the pictures
// a board is likeliest to draw first. Every game draws a category evenly and
// then an item of it evenly, so a picture of a small category comes up more
// often; among equals, the first items of every category come before the
// second ones, so that a catalogue decoded only in part is covered evenly.
//
// Reads the file once and on its own, not through the game's reads, and
// touches nothing of the window: it runs on a background thread. An unreadable
// file or catalogue gives an empty list.
QStringList cataloguePicturesByLikelihood(const QString& iniPath);
