#!/usr/bin/env bash
# Builds the fuzzers of the picture decoders, the INI reader and the checker
# (clang, libFuzzer, ASan, UBSan) in build-fuzz and either replays the corpus
# through them or fuzzes.
#
#   bash fuzz/run.sh replay               every corpus file once through its decoder
#   bash fuzz/run.sh fuzz SECONDS [fmt..] fuzz each target (jpeg bmp ico wmf emf wmf_helper emf_helper ini check)
#                                         for SECONDS
#
# The shared corpus is taken from $PG_CORPUS_DIR, else ../shared/corpus beside
# the project. Inputs found while fuzzing are kept in build-fuzz/corpus/<format>,
# crashes in build-fuzz/crashes/<format>.
set -euo pipefail

project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$project_dir/build-fuzz"
corpus_dir="${PG_CORPUS_DIR:-$project_dir/../shared/corpus}"
formats_all=(jpeg bmp ico wmf emf wmf_helper emf_helper ini check)

build() {
    CC=clang-14 CXX=clang++-14 cmake -S "$project_dir/fuzz" -B "$build_dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build_dir" -j2
}

# The folders that seed one format.
seed_dirs() {
    # The helper's targets read the files of their format.
    local format=${1%_helper}
    if [[ -d "$corpus_dir/$format" ]]; then
        find "$corpus_dir/$format" -type d
    fi
    # Files the fuzzers once found, kept beside the tests; the checker reads
    # the Game.ini files of the INI reader.
    local kept=$format
    [[ $format == check ]] && kept=ini
    if [[ -d "$project_dir/tests/data/$kept" ]]; then
        echo "$project_dir/tests/data/$kept"
    fi
}

export QT_QPA_PLATFORM=offscreen
# The decoders' targets have the main build's helper draw metafiles, as the game does.
export PICTURE_GAMES_METAFILE_HELPER="${PICTURE_GAMES_METAFILE_HELPER:-$project_dir/build/demo/picture-games-metafile}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$project_dir/fuzz/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

mode=${1:-}
case "$mode" in
replay)
    build
    status=0
    for format in "${formats_all[@]}"; do
        mapfile -t inputs < <(seed_dirs "$format" | xargs -r -I{} find {} -maxdepth 1 -type f)
        if [[ -d "$build_dir/corpus/$format" ]]; then
            mapfile -t -O "${#inputs[@]}" inputs < <(find "$build_dir/corpus/$format" -type f)
        fi
        if (( ${#inputs[@]} == 0 )); then
            echo "fuzz_$format: no inputs (corpus not found at $corpus_dir)"
            continue
        fi
        echo "fuzz_$format: replaying ${#inputs[@]} inputs"
        if ! "$build_dir/fuzz_$format" -runs=1 -rss_limit_mb=2048 -timeout=20 "${inputs[@]}" \
                > "$build_dir/replay_$format.log" 2>&1; then
            echo "fuzz_$format: FAILED, see $build_dir/replay_$format.log"
            status=1
        fi
    done
    exit $status
    ;;
fuzz)
    seconds=${2:?usage: run.sh fuzz SECONDS [format...]}
    shift 2
    formats=("$@")
    (( ${#formats[@]} )) || formats=("${formats_all[@]}")
    build
    status=0
    for format in "${formats[@]}"; do
        work="$build_dir/corpus/$format"
        crashes="$build_dir/crashes/$format"
        mkdir -p "$work" "$crashes"
        mapfile -t seeds < <(seed_dirs "$format")
        echo "fuzz_$format: fuzzing for $seconds s"
        # libFuzzer exits non-zero when the target crashes, leaks, times out or
        # runs out of memory; every other target is still fuzzed, and the run
        # as a whole fails.
        if ! "$build_dir/fuzz_$format" "$work" "${seeds[@]}" -max_total_time="$seconds" \
                -rss_limit_mb=2048 -timeout=20 -max_len=262144 -artifact_prefix="$crashes/" \
                -print_final_stats=1 > "$build_dir/fuzz_$format.log" 2>&1; then
            echo "fuzz_$format: FOUND A FAULT, see $build_dir/fuzz_$format.log and $crashes"
            status=1
        fi
        grep -E 'stat::number_of_executed_units|stat::new_units_added' "$build_dir/fuzz_$format.log" || true
        ls "$crashes"
    done
    exit $status
    ;;
*)
    echo "usage: bash fuzz/run.sh replay | fuzz SECONDS [format...]" >&2
    exit 2
    ;;
esac
