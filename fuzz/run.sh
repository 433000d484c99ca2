#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of
# seconds (default 60), starting from the seeds in fuzz/corpus/<target>/.
# New inputs go to build-fuzz/corpus/<target>/, crashes to build-fuzz/crashes/.
# Usage: fuzz/run.sh [seconds]
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=Debug > /dev/null
cmake --build "$build" -j2 --target fuzz_settings fuzz_savegame

# The saved-game target writes save.cfg and needs assets/: give it its own folder.
work="$build/work"
mkdir -p "$work" "$build/crashes"
ln -sfn "$root/assets" "$work/assets"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for target in settings savegame; do
    mkdir -p "$build/corpus/$target"
    echo "fuzz: $target for $seconds s"
    (cd "$work" && xvfb-run -a -s "-screen 0 1920x1080x24" "$build/fuzz_$target" \
        -max_total_time="$seconds" -max_len=8192 -timeout=20 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" -dict="$root/fuzz/$target.dict" \
        "$build/corpus/$target" "$root/fuzz/corpus/$target") || status=1
done
exit $status
