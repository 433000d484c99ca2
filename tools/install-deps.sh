#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need.
# Usage: tools/install-deps.sh [play|test]   (run as root; skips what is already there)
set -euo pipefail

play_packages=(cmake g++ make libsfml-dev libx11-dev xdg-utils)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick
               clang libclang-rt-14-dev libgl1-mesa-dri dpkg-dev desktop-file-utils appstream file
               chromium)

wanted=("${play_packages[@]}")
if [ "${1:-play}" = test ]; then
  wanted+=("${test_packages[@]}")
fi

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
