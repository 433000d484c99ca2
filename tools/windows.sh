#!/usr/bin/env bash
# Builds Shorewatch for 64-bit Windows on Debian 12: SFML 2.5.1 from
# third_party/ as static libraries with MinGW-w64 (once per build folder), then
# the game, and packs build-windows/shorewatch-<version>-windows-x64.zip and
# build-windows/shorewatch-<version>-windows-x64-setup.exe (CPack's NSIS).
#
# With --test it also tests them under Wine on a virtual display, in a Wine
# prefix of its own: the unit suite built for Windows, the end-to-end scripts
# for the menus, the saved game, selling, a whole battle and the records against the zipped Shorewatch.exe, the zip's
# contents, and the installer (run silently, the installed game started once as a
# new player, then uninstalled); and recordings made by either game are verified
# by the other, for which it builds the Linux game in build-test/ as well
# (SHOREWATCH_LINUX_GAME names another one).
# Usage: tools/windows.sh [--test]   (as root, for the install step)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-windows"
jobs=$(nproc)
testing=no
[ "${1:-}" = --test ] && testing=yes

bash "$root/tools/install-deps.sh" windows

toolchain="$root/cmake/MinGW-x86_64.cmake"
sfml_source="$root/third_party/sfml-2.5.1"
bundled="$sfml_source/extlibs/libs-mingw/x64"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

echo "== SFML 2.5.1 for Windows"
if [ ! -f "$build/sfml/lib/libsfml-audio-s.a" ]; then
  # CMake's OpenAL finder misses the bundled libopenal32.a, so it is named here.
  cmake -S "$sfml_source" -B "$build/sfml" -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${launcher[@]}" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DSFML_USE_STATIC_STD_LIBS=ON \
        -DSFML_BUILD_NETWORK=OFF -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF \
        -DCMAKE_CXX_FLAGS=-w -DOPENAL_LIBRARY="$bundled/libopenal32.a" >/dev/null  # its warnings are not ours
  cmake --build "$build/sfml" -j"$jobs" >/dev/null
fi

echo "== Shorewatch for Windows"
cmake -S "$root" -B "$build/game" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${launcher[@]}" \
      -DCMAKE_BUILD_TYPE=Release -DSFML_DIR="$build/sfml" -DCMAKE_LIBRARY_PATH="$bundled" \
      -DSHOREWATCH_BUILD_TOOLS=OFF -DSHOREWATCH_BUILD_TESTS="$([ $testing = yes ] && echo ON || echo OFF)" \
      >/dev/null
cmake --build "$build/game" -j"$jobs" >/dev/null
(cd "$build/game" && cpack -B "$build" >/dev/null)
rm -rf "$build/_CPack_Packages"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/game/CMakeCache.txt")
zip="$build/shorewatch-$version-windows-x64.zip"
setup="$build/shorewatch-$version-windows-x64-setup.exe"
[ -f "$zip" ] && [ -f "$setup" ] || { echo "windows: the zip or the installer is missing" >&2; exit 1; }
echo "Made $zip"
echo "Made $setup"

[ $testing = yes ] || exit 0
linux_game=${SHOREWATCH_LINUX_GAME:-}
if [ -z "$linux_game" ]; then
  echo "== Shorewatch for Linux, to verify recordings across the builds"
  bash "$root/tools/install-deps.sh" test
  if [ ! -f "$root/build-test/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Debug -DSHOREWATCH_BUILD_TOOLS=OFF >/dev/null
  fi
  cmake --build "$root/build-test" -j"$jobs" --target shorewatch >/dev/null
  linux_game="$root/build-test/shorewatch"
fi
exec bash "$root/tests/windows/run.sh" "$build" "$zip" "$setup" "$linux_game"
