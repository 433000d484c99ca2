#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need.
# Usage: tools/install-deps.sh [play|test|windows]   (run as root; skips what is already there)
# windows: what tools/windows.sh needs to build the Windows game and test it under Wine.
set -euo pipefail

play_packages=(cmake g++ make libsfml-dev libx11-dev xdg-utils gettext)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev ccache xvfb xauth xdotool imagemagick
               clang libclang-rt-14-dev libgl1-mesa-dri dpkg-dev desktop-file-utils appstream file
               chromium x11-utils python3-fonttools)

windows_packages=(cmake make ccache g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
                  wine wine64 nsis imagemagick unzip xvfb xauth xdotool libgl1-mesa-dri)

case "${1:-play}" in
  play) wanted=("${play_packages[@]}") ;;
  test) wanted=("${play_packages[@]}" "${test_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  *) echo "usage: $0 [play|test|windows]" >&2; exit 2 ;;
esac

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
