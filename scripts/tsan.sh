#!/usr/bin/env bash
# Builds the unit tests with ThreadSanitizer into build-tsan/ and runs them
# (PG_ENDURANCE_TASKS as for scripts/endurance.sh; 300 unless set). Any
# ThreadSanitizer report fails the run. Extra arguments go to the tests, e.g.
#   scripts/tsan.sh --gtest_filter='Predecod*'
# PG_TSAN_TESTS=journal_tests runs the journal's tests instead (on SQLite, and
# on PostgreSQL too when PICTURE_GAMES_TEST_POSTGRES is set, e.g. under
# scripts/with-postgres.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-tsan"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# The helper-process tests crash their children on purpose: the children must
# die by the signal, not by ThreadSanitizer's handler.
export TSAN_OPTIONS="suppressions=$root/tests/tsan.supp:second_deadlock_stack=1:handle_segv=0:handle_sigbus=0:handle_abort=0:handle_sigfpe=0:handle_sigill=0"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPG_BUILD_BENCH=OFF "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
tests=${PG_TSAN_TESTS:-unit_tests}
cmake --build "$build" -j2 --target "$tests"
export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
status=0
"$(find "$build/tests" -name "$tests" -type f -executable | head -n1)" "$@" 2>&1 | tee "$log" || status=$?
reports=$(grep -c 'WARNING: ThreadSanitizer' "$log" || true)
echo "tsan: exit status $status, ThreadSanitizer reports $reports"
rm -f "$log"
[ "$status" -eq 0 ] && [ "$reports" -eq 0 ]
