#!/usr/bin/env bash
# Every player-facing figure in one command: hover, repaint and board changes
# (player_bench), idle timers and paints (idle_bench), memory over 200 boards
# (memory_run) and start-up under Xvfb against a bare Qt window
# (startup_probe). Each figure is printed beside a baseline measured in the
# same run. The machine is shared, so repeat a run before trusting a change.
# Builds into build-perf/ (Release). Extra arguments go to player_bench, e.g.
#   scripts/bench.sh --benchmark_filter=BoardChange
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-perf"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target demo game player_bench idle_bench memory_run bare_window startup_probe

echo "== hover, repaint, board change"
"$build/bench/player_bench" "$@" | sed -n '/^Medians/,$p'
echo "== idle"
"$build/bench/idle_bench" || true
echo "== memory"
"$build/bench/memory_run"

echo "== start-up under Xvfb 1920x1080"
display=""
for n in $(seq 141 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$build/bench/startup_probe" \
  "$build/bench/bare_window" "$build/demo/picture-games" 7
