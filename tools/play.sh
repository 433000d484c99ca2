#!/usr/bin/env bash
# Builds Shorewatch and starts it from the repository (the folder that holds assets/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh" play
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release \
      -DSHOREWATCH_BUILD_TESTS=OFF -DSHOREWATCH_BUILD_TOOLS=OFF
cmake --build "$root/build-release" -j"$(nproc)" --target shorewatch
cd "$root"
game="$root/build-release/shorewatch"
if [ ! -e game.cfg ]; then
  # The very first start writes the default game.cfg, says so in a message box and
  # ends with status 0; then it starts once more. Any other ending is a failure.
  status=0
  "$game" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "play: the first start of Shorewatch failed with exit status $status" >&2
    exit "$status"
  fi
  if [ ! -e game.cfg ]; then
    echo "play: the first start of Shorewatch ended without writing game.cfg in $root" >&2
    exit 1
  fi
fi
exec "$game"
