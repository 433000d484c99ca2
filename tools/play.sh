#!/usr/bin/env bash
# Builds Shorewatch and starts it from the repository (the folder that holds assets/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh" play
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release \
      -DSHOREWATCH_BUILD_TESTS=OFF -DSHOREWATCH_BUILD_TOOLS=OFF
cmake --build "$root/build-release" -j"$(nproc)" --target shorewatch
cd "$root"
if [ ! -e game.cfg ]; then
  # The very first start writes the default game.cfg, says so and ends; start once more.
  "$root/build-release/shorewatch" || true
fi
exec "$root/build-release/shorewatch"
