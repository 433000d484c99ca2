#!/usr/bin/env bash
# Builds Shorewatch and runs every test: the unit and end-to-end tests, then all
# of them again built with AddressSanitizer and UndefinedBehaviorSanitizer (the
# short soak of tests/reliability among them), then each fuzz target for a
# short while (docs/reliability.md), then the Debian package, then the Windows
# zip and installer under Wine.
# The tests of a step run side by side, as many at once as there are cores
# (each end-to-end script on a display and in a folder of its own, the unit
# suite in parts), and so do the fuzz targets. Each step still prints its
# "== " line first, and ctest each test's result and time as it ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
source "$root/tools/virtual-screen.bash"

bash "$root/tools/install-deps.sh" test

# Every build goes through ccache: a run after an earlier one, in this clone or
# another, compiles again only what changed.
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

echo "== Build"
cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Debug
cmake --build "$root/build-test" -j"$jobs"
cmake --build "$root/build-test" -j"$jobs" --target shorewatch_benchmarks  # the benchmarks compile too

echo "== Unit and end-to-end tests"
(cd "$root/build-test" && "${xvfb[@]}" ctest -j"$jobs" --output-on-failure)

echo "== Unit and end-to-end tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSHOREWATCH_SANITIZE=ON \
      -DSHOREWATCH_BUILD_TOOLS=OFF
cmake --build "$root/build-asan" -j"$jobs" --target shorewatch_tests shorewatch_sim_tests shorewatch keep_libraries_loaded
# The end-to-end scripts start the sanitized game, which inherits these settings:
# a report, a leak at exit included, ends it with a failing status. The hundred
# exits with the music playing ran on the plain game above; the sanitized game
# starts several times slower, so it makes ten.
(cd "$root/build-asan" && \
  EXIT_RUNS=10 \
  LD_PRELOAD="$root/build-asan/keep_libraries_loaded.so" \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0 \
  "${xvfb[@]}" ctest -j"$jobs" --output-on-failure)

echo "== Fuzzing: game.cfg, save.cfg and whole numbers, 30 s each"
FUZZ_BUILD="$root/build-fuzz" FUZZ_JOBS="$jobs" FUZZ_PARALLEL="$jobs" bash "$root/fuzz/run.sh" 30

echo "== Installation: the Debian package, its launcher and desktop files"
bash "$root/tests/install/package_test.sh"

echo "== Windows: the zip and the installer, tested under Wine"
bash "$root/tools/windows.sh" --test
