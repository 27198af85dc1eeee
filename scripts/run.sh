#!/usr/bin/env bash
# Builds everything and starts the program with the bundled demo skin and
# catalogue. The program is started from the demo folder, so the relative
# picture paths of its Game.ini resolve there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
cd "$root/build/demo"
exec ./picture-games
