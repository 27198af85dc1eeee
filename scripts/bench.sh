#!/usr/bin/env bash
# Every player-facing figure in one command: hover, repaint and board changes,
# with the play recorded in the results journal and without (player_bench), idle timers and paints (idle_bench), memory over 200 boards
# (memory_run), a phone's folder of 40 raw photos pre-decoded against libjpeg's
# 1/8 decode on the same cores and its first board clicked straight through
# (raw_photos_bench), and start-up under Xvfb against a bare Qt window
# (startup_probe, also against a bare window painting the same background
# photo), and the catalogue editor opening 1,000 photos
# (editor_open_bench), hostile pictures against a sound photo
# (hostile_files_bench) and large catalogues in the checker, the editor and
# the game's memory (catalogue_scaling_bench, which needs the demo's skin), the results journal of 1,000,000 choices: the
# adults' view's reads, a child's CSV export and the writer's cost on the
# game's thread (journal_bench; the journal is made once into build-perf/),
# and the editor's children and results window on that journal
# (children_results_bench), and a second start reading the small copies of
# 40 camera photos the first start left in the cache, beside that first start
# and one without copies (disk_copies_bench; photos and cache in build-perf/).
# Each figure is printed beside a baseline measured
# in the same run. The machine is shared, so repeat a run before trusting a
# change.
# Builds into build-perf/ (Release). Extra arguments go to player_bench, e.g.
#   scripts/bench.sh --benchmark_filter=BoardChange
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-perf"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target demo game metafile-helper player_bench idle_bench memory_run raw_photos_bench bare_window \
  startup_probe editor_open_bench hostile_files_bench catalogue_scaling_bench journal_bench children_results_bench \
  disk_copies_bench

echo "== hover, repaint, board change"
"$build/bench/player_bench" "$@" | sed -n '/^Medians/,$p'
echo "== idle"
"$build/bench/idle_bench" || true
echo "== memory"
"$build/bench/memory_run"
echo "== raw phone photos: pre-decoding against the libjpeg floor, first board straight through"
"$build/bench/raw_photos_bench"

echo "== start-up under Xvfb 1920x1080"
PG_XVFB_SCREEN=1920x1080x24 "$root/tests/window/run_under_xvfb.sh" "$build/bench/startup_probe" \
  "$build/bench/bare_window" "$build/demo/picture-games" 15

echo "== catalogue editor: 1,000 photos"
"$build/bench/editor_open_bench" | sed -n '/^Medians/,$p'

echo "== hostile pictures: CPU and memory beside a sound photo"
"$build/bench/hostile_files_bench"

echo "== large catalogues: checker and editor on 1,000 against 4,000 and 16,000 categories and on 1,000 against"
echo "   8,000 pictures in one category; the game's memory on a 20 MB Game.ini"
"$build/bench/catalogue_scaling_bench"

echo "== results journal: 10 children, 1,000,000 choices"
"$build/bench/journal_bench/journal_bench" "$build"

echo "== the editor's children and results window: 1,000,000 choices against an empty journal"
"$build/bench/children_results_bench" "$build"

echo "== copies kept on disk: 40 camera photos, first board and pre-decoding, second start against the first"
"$build/bench/disk_copies_bench" "$build/disk-copies" | sed -n '/^[0-9]* camera photos/,$p'
