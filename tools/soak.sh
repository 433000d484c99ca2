#!/usr/bin/env bash
# The long soak: a scripted player plays Shorewatch for hours of game time in a
# build with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer,
# checking the counters after every frame (tests/reliability/SoakPlayer.h).
# Usage: tools/soak.sh [game seconds, default 7200] [seed, default 7]
#   SOAK_BUILD   build folder (default build-asan, the one tools/test.sh uses)
# The report ends up on standard output and in <build>/soak.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-7200}
seed=${2:-7}
build="${SOAK_BUILD:-$root/build-asan}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
source "$root/tools/virtual-screen.bash"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSHOREWATCH_SANITIZE=ON -DSHOREWATCH_BUILD_TOOLS=OFF > /dev/null
cmake --build "$build" -j2 --target shorewatch_tests

cd "$root"
start=$(date +%s)
set +e
SHOREWATCH_SOAK_SECONDS="$seconds" SHOREWATCH_SOAK_SEED="$seed" \
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0 \
  "${xvfb[@]}" "$build/tests/shorewatch_tests" \
  --gtest_filter='SoakTest.ALongGame' 2>&1 | grep -v -e '^Failed to load' -e '^Setting vertical sync' \
  | tee "$build/soak.log"
status=${PIPESTATUS[0]}
set -e
echo "soak: $seconds s of game time, seed $seed, $(( $(date +%s) - start )) s of wall time, exit status $status" \
  | tee -a "$build/soak.log"
exit "$status"
