#!/bin/sh
# picture-games [FOLDER]
# Plays the game folder named, or else the demo installed beside the game,
# whatever options come with it: the demo's folder is handed to the game as
# the one to play when the command line names none.
here=$(dirname "$(readlink -f "$0")")
game_folder=$(readlink -f "$here/../lib/picture-games")
exec "$game_folder/picture-games" --default-folder "$game_folder" "$@"
