#!/bin/sh
# picture-games [FOLDER]
# Without FOLDER, plays the demo installed beside the game: the game reads the
# Game.ini beside its executable and resolves the relative picture paths
# against the folder it is started from. With FOLDER, plays that game folder;
# the game itself looks for the pictures from there.
here=$(dirname "$(readlink -f "$0")")
game_folder="$here/../lib/picture-games"
if [ $# -eq 0 ]; then
    cd "$game_folder" || exit 1
    exec ./picture-games
fi
exec "$game_folder/picture-games" "$@"
