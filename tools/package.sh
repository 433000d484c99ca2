#!/usr/bin/env bash
# Builds the Debian package, <build folder>/shorewatch_<version>_<arch>.deb
# (build-package/ unless another folder is given), and prints its path: the game in
# Release with Debian's hardening flags as dpkg-buildflags gives them (stack
# protector, fortified functions, read-only relocations bound at start, PIE),
# installed stripped and packed by CPack (cmake/Install.cmake).
# Usage: tools/package.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) join the compiler's.
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

cmake -S "$root" -B "$build" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DSHOREWATCH_BUILD_TESTS=OFF -DSHOREWATCH_BUILD_TOOLS=OFF \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$build" -j"${SHOREWATCH_JOBS:-$(nproc)}" >&2
rm -f "$build"/shorewatch_*.deb
(cd "$build" && cpack -G DEB) >&2
deb=$(ls "$build"/shorewatch_*.deb)
[ -f "$deb" ] || { echo "package: no .deb was built" >&2; exit 1; }
echo "$deb"
