#!/usr/bin/env bash
# Builds everything and runs every test: unit and widget tests, the real
# window under Xvfb, and the picture decoders' fuzz corpus replay.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure
if [ -f "$root/fuzz/run.sh" ]; then
  bash "$root/fuzz/run.sh" replay
fi
