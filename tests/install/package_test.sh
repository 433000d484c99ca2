#!/usr/bin/env bash
# Builds the Debian package, validates its desktop files, installs it on this
# machine, starts the installed launcher under Xvfb as a brand-new player twice,
# reinstalls it over the player's records and starts it again, and removes the
# package again. Needs root (CI and the test command run as root).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-package"
work=$(mktemp -d)
installed=no
source "$root/tools/virtual-screen.bash"

fail() { echo "package test: FAIL: $*" >&2; exit 1; }
cleanup() {
  if [ "$installed" = yes ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y shorewatch >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

[ "$(id -u)" -eq 0 ] || fail "must run as root to install the package"

echo "== Build the package"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DSHOREWATCH_BUILD_TESTS=OFF -DSHOREWATCH_BUILD_TOOLS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/shorewatch_*.deb | head -n 1)
[ -f "$deb" ] || fail "no .deb was built"

echo "== Check the package: $(basename "$deb")"
dpkg-deb -f "$deb" Section | grep -qx games || fail "section is not games"
dpkg-deb -f "$deb" Depends | grep -q libsfml || fail "dependencies lack SFML: $(dpkg-deb -f "$deb" Depends)"
mkdir -p "$work/root"
dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/shorewatch usr/libexec/shorewatch/shorewatch usr/share/shorewatch/assets/fonts/pixelmix.ttf \
            usr/share/applications/org.shorewatch.Shorewatch.desktop \
            usr/share/metainfo/org.shorewatch.Shorewatch.metainfo.xml \
            usr/share/icons/hicolor/16x16/apps/shorewatch.png usr/share/icons/hicolor/512x512/apps/shorewatch.png \
            usr/share/doc/shorewatch/copyright usr/share/doc/shorewatch/howto/index.html; do
  [ -e "$work/root/$file" ] || fail "the package lacks /$file"
done
desktop-file-validate "$work/root/usr/share/applications/org.shorewatch.Shorewatch.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.shorewatch.Shorewatch.metainfo.xml"

echo "== Install it"
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >/dev/null
installed=yes
command -v shorewatch >/dev/null || fail "shorewatch is not on the PATH"

echo "== Start it as a new player, twice"
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME
folder="$HOME/.local/share/shorewatch"
"${xvfb[@]}" bash "$root/tests/install/drive_launcher.sh" "$work" \
  || fail "the launcher did not run as expected"
[ -f "$folder/game.cfg" ] || fail "no game.cfg in the player's folder"
[ -L "$folder/assets" ] || fail "the assets are not linked into the player's folder"

echo "== Reinstall it: the player's records stay"
cat >"$folder/scores.cfg" <<'SCORES'
# Shorewatch records: the ten best games of each difficulty, best first.
# record:difficulty score kills crystals element seconds date
# element -1 is a game without an element.
record:1 396 10 100 -1 245 2026-12-16T05:56:23Z
SCORES
cp "$folder/scores.cfg" "$work/scores.before"
DEBIAN_FRONTEND=noninteractive apt-get install --reinstall -y "$deb" >/dev/null
xvfb-run -a -s "-noreset -screen 0 1920x1080x24" bash "$root/tests/install/drive_launcher.sh" "$work" again \
  || fail "the reinstalled launcher did not run as expected"
cmp -s "$work/scores.before" "$folder/scores.cfg" || fail "scores.cfg changed over a reinstall"
[ ! -e "$folder/scores.cfg.unreadable" ] || fail "the reinstalled game could not read scores.cfg"
echo "package test: PASS"
