#!/bin/sh
# Starts the game from its own folder: it reads Game.ini beside its executable,
# and the relative picture paths of Game.ini resolve against the folder it is
# started from.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../lib/picture-games" || exit 1
exec ./picture-games
