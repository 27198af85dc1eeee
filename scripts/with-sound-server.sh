#!/usr/bin/env bash
# Runs a command with a PulseAudio server of its own, an ordinary process whose
# one sink is a null sink and whose microphone is a tone generator, so that
# tests play and record real sound without a sound card
# and without touching the user's session. What reaches the sink is recorded
# from its monitor; the run fails if the command passed but nothing was heard.
# Usage: with-sound-server.sh COMMAND [ARGS...]
set -euo pipefail
dir=$(mktemp -d /tmp/picture-games-sound.XXXXXX)
socket="$dir/native"
# HOME and the runtime folder point into $dir, so the server reads and writes
# no user's files. As root it warns that it is meant for a user; it runs.
HOME="$dir" XDG_RUNTIME_DIR="$dir" PULSE_RUNTIME_PATH="$dir" PULSE_STATE_PATH="$dir" \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  -L "module-null-sink sink_name=null" \
  -L "module-sine-source source_name=microphone rate=22050 frequency=440" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" >"$dir/server.log" 2>&1 &
server=$!
recorder=
cleanup() {
  [ -n "$recorder" ] && kill "$recorder" 2>/dev/null && wait "$recorder" 2>/dev/null
  kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
export PULSE_SERVER="unix:$socket" PULSE_RUNTIME_PATH="$dir"
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "The test sound server did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
# The editor records from the default input, here a sine tone generator.
pactl set-default-source microphone
parec -d null.monitor --file-format=wav "$dir/heard.wav" &
recorder=$!
"$@"
sleep 0.3
kill "$recorder" && wait "$recorder" 2>/dev/null || true
recorder=
peak=$(sox "$dir/heard.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
echo "Heard on the test sink: peak amplitude ${peak:-none} (0 is silence)"
if [ -z "$peak" ] || awk -v p="$peak" 'BEGIN {exit !(p < 0.01)}'; then
  echo "Nothing was heard on the test sink." >&2
  exit 1
fi
