#!/usr/bin/env bash
# Builds the test executables with ThreadSanitizer into build-tsan/ and runs
# them (PG_ENDURANCE_TASKS as for scripts/endurance.sh; 300 unless set). Any
# ThreadSanitizer report fails the run. Extra arguments go to every test
# executable, which then runs whole, e.g.
#   scripts/tsan.sh --gtest_filter='Predecod*'
# The journal's tests run on SQLite, and on PostgreSQL too when
# PICTURE_GAMES_TEST_POSTGRES is set, e.g. under scripts/with-postgres.sh.
#
# NOTE: Qt starts a child process with a clone that shares the parent's memory
# until the child runs its program. ThreadSanitizer cannot follow that: from
# then on it misses the locks the main thread takes and reports every
# structure they guard as raced. So without arguments each test suite runs in
# a process of its own, and a suite that starts a helper program cannot blind
# the checks of the suites after it.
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
known_targets=$(cmake --build "$build" --target help)
executables=()
for name in rules_tests picture_tests journal_tests unit_tests; do
  if grep -q "^$name:" <<<"$known_targets"; then executables+=("$name"); fi
done
cmake --build "$build" -j2 --target "${executables[@]}"
export QT_QPA_PLATFORM=offscreen
export PG_ENDURANCE_TASKS=${PG_ENDURANCE_TASKS:-300}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
for name in "${executables[@]}"; do
  exe=$(find "$build/tests" -name "$name" -type f -perm -u+x | head -n 1)
  if [ $# -gt 0 ]; then
    "$exe" "$@" 2>&1 | tee -a "$log" || status=$?
    continue
  fi
  for suite in $("$exe" --gtest_list_tests | grep -E '^[^ ]+\.($| )' | sed 's/ .*//'); do
    "$exe" --gtest_brief=1 --gtest_filter="${suite}*" 2>&1 | tee -a "$log" || status=$?
  done
done
reports=$(grep -c 'WARNING: ThreadSanitizer' "$log" || true)
echo "tsan: exit status $status, ThreadSanitizer reports $reports"
[ "$status" -eq 0 ] && [ "$reports" -eq 0 ]
