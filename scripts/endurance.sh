#!/usr/bin/env bash
# The long endurance run: builds the tests with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer into build-asan/ and lets the
# random player solve PG_ENDURANCE_TASKS boards (10,000 unless set), checking
# the window's invariants after every event. Any sanitizer report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"
tasks=${PG_ENDURANCE_TASKS:-10000}
cmake -S "$root" -B "$build" -G Ninja -DPG_SANITIZE=ON -DPG_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j2 --target unit_tests
export QT_QPA_PLATFORM=offscreen
export PG_ENDURANCE_TASKS=$tasks
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/endurance/lsan.supp:print_suppressions=0
log=$(mktemp)
status=0
"$build/tests/unit_tests" --gtest_filter='EnduranceTest.*:LiveIniEditTest.*' 2>&1 | tee "$log" || status=$?
reports=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" || true)
echo "endurance: exit status $status, sanitizer reports $reports"
rm -f "$log"
[ "$status" -eq 0 ] && [ "$reports" -eq 0 ]
