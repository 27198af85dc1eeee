#!/usr/bin/env bash
# Runs a command inside a fresh Xvfb (1526x1133 pixels unless PG_XVFB_SCREEN
# says otherwise, e.g. 1920x1080x24) and stops the server afterwards. The
# programs it starts keep their data (the results journal, the photos' small
# copies) in a folder of the run's own, never in the user's.
set -euo pipefail
display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 "${PG_XVFB_SCREEN:-1526x1133x24}" -nolisten tcp >/dev/null 2>&1 &
server=$!
data_home=$(mktemp -d)
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf "$data_home"' EXIT
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
# The games' one-window lock and its socket live in the runtime folder: one of
# the run's own, so that runs side by side never meet.
mkdir -m 700 "$data_home/runtime"
DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$data_home" XDG_CACHE_HOME="$data_home/cache" XDG_RUNTIME_DIR="$data_home/runtime" "$@"
