#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of
# seconds (default 60), starting from the seeds in fuzz/corpus/<target>/.
# New inputs go to <build>/corpus/<target>/, crashes to <build>/crashes/.
# Usage: fuzz/run.sh [seconds] [target...]
#   FUZZ_BUILD   build folder (default build-fuzz)
#   FUZZ_RUNS    stop each target after this many executions instead (-runs)
#   FUZZ_JOBS    parallel build jobs (default 2)
#   FUZZ_PARALLEL  targets run side by side, one core each (default 1); each
#                target still runs for the whole time given
set -euo pipefail

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(settings savegame wholenumber scores progress recording controls sound almanac daily)
root=$(cd "$(dirname "$0")/.." && pwd)
build="${FUZZ_BUILD:-$root/build-fuzz}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
source "$root/tools/virtual-screen.bash"

CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=Debug > /dev/null
cmake --build "$build" -j"${FUZZ_JOBS:-2}" --target "${targets[@]/#/fuzz_}" keep_libraries_loaded

# The saved-game target writes save.cfg and needs assets/: each target has a
# folder of its own, so that targets running side by side never meet.
mkdir -p "$build/crashes" "$build/logs"

# A smaller quarantine: the saved-game reader allocates a large record per input.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=16"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

limit=(-max_total_time="$seconds")
# Inputs as long as the game's longest files with room to spare: a 26-second
# battle's recording is 10.8 KB, a full island's save.cfg about 17 KB.
max_len=65536
# A single input running this long is a hang, and fails the run: the recording
# target plays what it reads, and a battle that never ends must not go unseen.
timeout=20
[ -z "${FUZZ_RUNS:-}" ] || limit=(-runs="$FUZZ_RUNS")

# Runs one target; its output goes to logs/<target>.log, its status to logs/<target>.status.
fuzz_target() {
    local target=$1 work="$build/work/$1" dict=() result=0
    mkdir -p "$build/corpus/$target" "$work"
    ln -sfn "$root/assets" "$work/assets"
    [ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
    (cd "$work" && LD_PRELOAD="$build/keep_libraries_loaded.so" "${xvfb[@]}" "$build/fuzz_$target" \
        "${limit[@]}" -max_len="$max_len" -timeout="$timeout" -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" "${dict[@]}" \
        "$build/corpus/$target" "$root/fuzz/corpus/$target") >"$build/logs/$target.log" 2>&1 || result=$?
    echo "$result" >"$build/logs/$target.status"
}

# The targets in groups of FUZZ_PARALLEL; each one's output is printed whole once its group has ended.
parallel=${FUZZ_PARALLEL:-1}
[ "$parallel" -ge 1 ] || parallel=1
status=0
for ((first = 0; first < ${#targets[@]}; first += parallel)); do
    group=("${targets[@]:first:parallel}")
    for target in "${group[@]}"; do
        echo "fuzz: $target (${FUZZ_RUNS:+$FUZZ_RUNS runs}${FUZZ_RUNS:-$seconds s})"
        fuzz_target "$target" &
    done
    wait
    for target in "${group[@]}"; do
        echo "fuzz: $target's output"
        cat "$build/logs/$target.log"
        [ "$(cat "$build/logs/$target.status")" = 0 ] || { echo "fuzz: $target FAILED" >&2; status=1; }
    done
done
exit $status
