#!/usr/bin/env bash
# Builds everything and runs every test: unit and widget tests, the real
# window under Xvfb, the results journal on SQLite and on a PostgreSQL server
# of the run's own, and the picture decoders' fuzz corpus replay.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
# The journal's PostgreSQL cases fail, not skip, when the server is missing.
PICTURE_GAMES_REQUIRE_POSTGRES=1 "$root/scripts/with-postgres.sh" ctest --test-dir "$root/build" --output-on-failure
if [ -f "$root/fuzz/run.sh" ]; then
  bash "$root/fuzz/run.sh" replay
fi
