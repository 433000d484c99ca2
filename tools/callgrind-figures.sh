#!/usr/bin/env bash
# Counts with callgrind the instructions of the two figures docs/performance.md
# keeps ("Instructions before the battle's own object"): instructions are the
# same on a loaded machine, where times are not.
#   1. `shorewatch --verify` of the replay bench's 10-minute recording,
#      bench/data/ten-minute-battle.rec: the whole process, reading included.
#   2. One frame step of the worst battle: shorewatch_bench_sim's
#      WorstBattleStep_Game (5 runs of 2400 steps), only its timed
#      Game::step calls counted (each run's set-up steps are left out), divided
#      by the number of those calls.
# Both on the Release build of tools/bench.sh (build-bench/).
# With --looks instead: the worst battle's whole frame painted in each island
# look, shorewatch_bench_frame 10 --looks <look> (12 frames drawn), one process
# per look, only Game::draw counted, the software renderer drawing on the
# calling thread (LP_NUM_THREADS=0) so that its work is counted too; each
# look's count beside the meadow's (docs/performance.md, "The islands' looks").
# About 12 minutes.
# Usage: tools/callgrind-figures.sh [--no-build] [recording | --looks]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
source "$root/tools/virtual-screen.bash"
if [ "${1:-}" = --no-build ]; then
  shift
else
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSHOREWATCH_BUILD_BENCH=ON \
        -DSHOREWATCH_BUILD_TESTS=OFF -DSHOREWATCH_BUILD_TOOLS=OFF >/dev/null
  cmake --build "$build" -j4 --target shorewatch shorewatch_bench_sim shorewatch_bench_frame >/dev/null
fi
recording=${1:-"$root/bench/data/ten-minute-battle.rec"}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$root"

echo "== commit $(git -C "$root" rev-parse --short HEAD), $(valgrind --version)"

if [ "${1:-}" = --looks ]; then
  # The renderer keeps the shaders it compiles in a cache on disk, and a look's
  # first process may compile some its frames need: every look is drawn once
  # before any is counted, so that no count holds a compiling.
  looks=(meadow sandbar marsh saltcliff ashland stormlit)
  frame() {  # <look> <callgrind output>
    LP_NUM_THREADS=0 "${xvfb[@]}" valgrind --tool=callgrind --callgrind-out-file="$2" \
        '--toggle-collect=Game::draw()' "$build/bench/shorewatch_bench_frame" 10 --looks "$1" \
        >"$2.log" 2>&1 || { cat "$2.log"; exit 1; }
    sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$2.log"
  }
  for look in "${looks[@]}"; do frame "$look" "$out/warm-$look.out" >/dev/null; done
  meadow=
  for look in "${looks[@]}"; do
    count=$(frame "$look" "$out/$look.out")
    [ -n "$meadow" ] || meadow=$count
    python3 -c "import sys; n, m = int(sys.argv[2]), int(sys.argv[3]); print(f'{sys.argv[1]:10} {n} instructions in Game::draw, {100 * (n / m - 1):+.2f} % of the meadow')" \
        "$look" "$count" "$meadow"
  done
  exit 0
fi

# `--verify` needs no display.
env -u DISPLAY valgrind --tool=callgrind --callgrind-out-file="$out/verify.out" \
    "$build/shorewatch" --verify "$recording" >"$out/verify.log" 2>&1 || { cat "$out/verify.log"; exit 1; }
grep -q '^Match' "$out/verify.log" || { cat "$out/verify.log"; exit 1; }
verify=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$out/verify.log")
echo "shorewatch --verify $(basename "$recording"): $verify instructions"
callgrind_annotate "$out/verify.out" 2>/dev/null | grep -E '^ *[0-9,]+ \(' | sed -n '2,9p' | cut -c1-150

# The worst battle's game opens a window, on the virtual screen.
"${xvfb[@]}" valgrind --tool=callgrind --callgrind-out-file="$out/step.out" '--toggle-collect=Game::step(double)' \
    "$build/bench/shorewatch_bench_sim" '--benchmark_filter=^WorstBattleStep_Game/' >"$out/step.log" 2>&1 \
    || { cat "$out/step.log"; exit 1; }
# The calls of Game::step made by the timed loop, and what they cost: the call
# lines of worstBattleStep<false, 1>'s block (callgrind's names are compressed
# to "(id)" after their first use).
python3 - "$out/step.out" <<'EOF'
import re, sys
names, current, pending, calls, cost = {}, None, None, 0, 0
step, loop = "Game::step(double)", "void (anonymous namespace)::worstBattleStep<false, 1>(benchmark::State&)"
for line in open(sys.argv[1]):
    line = line.rstrip("\n")
    m = re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?$", line)
    if m:
        kind, ident, name = m.groups()
        if name: names[ident] = name
        if kind == "fn": current, pending = names.get(ident), None
        else: pending = names.get(ident)
        continue
    if line.startswith("calls=") and pending == step and current == loop:
        calls += int(line.split("=")[1].split()[0])
        continue
    if pending == step and current == loop and re.match(r"^[+-]?\d", line):
        cost += int(line.split()[-1])
        pending = None
if calls == 0: sys.exit("no timed Game::step calls found")
print(f"worst battle's step: {cost} instructions in {calls} timed steps: {cost / calls:.0f} a step")
EOF
