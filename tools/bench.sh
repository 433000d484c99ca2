#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them, those of the game under Xvfb: the route
# search and the worst battle's frame step (each beside the straightforward
# way), whole frames of the main menu, an early game and the worst battle in
# the software renderer, and each screen's CPU per shown frame (the menu, the
# map, the pause, the worst battle, a window without the focus), the worst
# battle's whole frame in each island look side by side, the memory of
# a long worst battle, the balance
# of the elements (whole games by a scripted player; docs/balance.md), and the
# size of a 10-minute battle's recording and how fast it is verified, and how
# long its battle report takes, and how long a seek anywhere in that recording takes.
# Usage: tools/bench.sh [--build-only | --balance | --replay | --report | --seek]
#   SHOREWATCH_BENCH_FRAMES   frames per drawing measurement (default 120)
#   SHOREWATCH_BENCH_MINUTES  simulated minutes of the memory run (default 30)
#   SHOREWATCH_BALANCE_SEEDS  island seeds per difficulty and element (default 512)
#   SHOREWATCH_EXPEDITION_RUNS  games per expedition island and player (default 256)
#   SHOREWATCH_EXPEDITION_CHALLENGE  heroic or iron: --expedition plays every island's challenge
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
frames=${SHOREWATCH_BENCH_FRAMES:-120}
minutes=${SHOREWATCH_BENCH_MINUTES:-30}
seeds=${SHOREWATCH_BALANCE_SEEDS:-512}
expeditionRuns=${SHOREWATCH_EXPEDITION_RUNS:-256}
source "$root/tools/virtual-screen.bash"

bash "$root/tools/install-deps.sh" test

echo "== Build (Release)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSHOREWATCH_BUILD_BENCH=ON \
      -DSHOREWATCH_BUILD_TESTS=OFF -DSHOREWATCH_BUILD_TOOLS=OFF
cmake --build "$build" -j"$(nproc)" --target shorewatch_benchmarks
if [ "${1:-}" = --build-only ]; then exit 0; fi

# The game reads its assets relative to the working directory.
cd "$root"
balance() {
  echo "== Balance: every difficulty with every element and without, $seeds islands each"
  # The battles need no display: they run on battles alone (linked without SFML's graphics or window).
  env -u DISPLAY "$build/bench/shorewatch_bench_balance" "$seeds" 2
}
expedition() {
  echo "== Expedition: every island played $expeditionRuns times by each of the bench's players, every target checked"
  env -u DISPLAY "$build/bench/shorewatch_bench_expedition" "$expeditionRuns" 2
}
replay() {
  echo "== Recordings: a 10-minute battle at 240 frames a second, its size and its verification"
  # No window either: the battle is played, recorded and replayed on battles alone.
  env -u DISPLAY "$build/bench/shorewatch_bench_replay" 10 3
}
report() {
  echo "== Battle report: the 10-minute recording played again with the report's gatherer, beside the replay alone"
  env -u DISPLAY "$build/bench/shorewatch_bench_report" bench/data/ten-minute-battle.rec 5
}
seek() {
  echo "== Seeking: anywhere in the 10-minute battle's recording, as the time bar seeks"
  env -u DISPLAY "$build/bench/shorewatch_bench_seek" "$root/bench/data/ten-minute-battle.rec"
}
if [ "${1:-}" = --seek ]; then seek; exit 0; fi
if [ "${1:-}" = --balance ]; then balance; exit 0; fi
if [ "${1:-}" = --report ]; then report; exit 0; fi
if [ "${1:-}" = --expedition ]; then expedition; exit 0; fi
if [ "${1:-}" = --replay ]; then replay; exit 0; fi
echo "== Simulation: route search and the worst battle's frame step"
"${xvfb[@]}" "$build/bench/shorewatch_bench_sim" --benchmark_report_aggregates_only=true
echo "== Drawing: whole frames in the software renderer"
"${xvfb[@]}" "$build/bench/shorewatch_bench_frame" "$frames"
echo "== Memory: $minutes simulated minutes of the worst battle"
"${xvfb[@]}" "$build/bench/shorewatch_bench_memory" "$minutes"
balance
expedition
replay
report
seek
