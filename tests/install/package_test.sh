#!/usr/bin/env bash
# Builds the Debian package (tools/package.sh), checks it with lintian (no error,
# no warning), checks its hardening, its manual page, licences, changelog and
# desktop files, installs it on this machine, asks the installed game for its
# help and version, starts the installed launcher under Xvfb as a brand-new
# player twice and then without a display, reinstalls it over the
# player's records and starts it again, and removes the package again. Needs
# root (CI and the test command run as root).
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
deb=$(bash "$root/tools/package.sh" "$build" 2>"$work/package.log") || { cat "$work/package.log" >&2; fail "the package was not built"; }
[ -f "$deb" ] || fail "no .deb was built"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

echo "== Check the package: $(basename "$deb")"
# Every error and warning fails (the manual page's groff messages among them);
# lintian's notes at the info level are only shown.
lint_status=0
lint=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || lint_status=$?
grep -v 'running with root privileges' <<<"$lint" || true
[ "$lint_status" -eq 0 ] || fail "lintian found errors or warnings in the package"
dpkg-deb -f "$deb" Section | grep -qx games || fail "section is not games"
dpkg-deb -f "$deb" Version | grep -qx "$version" || fail "the package's version is not $version"
dpkg-deb -f "$deb" Depends | grep -q libsfml || fail "dependencies lack SFML: $(dpkg-deb -f "$deb" Depends)"
mkdir -p "$work/root"
dpkg-deb -x "$deb" "$work/root"
for file in usr/games/shorewatch usr/libexec/shorewatch/shorewatch usr/share/shorewatch/assets/fonts/pixelmix.ttf \
            usr/share/applications/org.shorewatch.Shorewatch.desktop \
            usr/share/metainfo/org.shorewatch.Shorewatch.metainfo.xml \
            usr/share/icons/hicolor/16x16/apps/shorewatch.png usr/share/icons/hicolor/512x512/apps/shorewatch.png \
            usr/share/man/man6/shorewatch.6.gz usr/share/doc/shorewatch/changelog.gz \
            usr/share/doc/shorewatch/copyright usr/share/doc/shorewatch/howto/index.html; do
  [ -e "$work/root/$file" ] || fail "the package lacks /$file"
done
# Each font's licence goes with it: its OFL text installed, its face named in the copyright file.
for font in "$root"/assets/fonts/*.ttf; do
  name=$(basename "$font")
  grep -q "^  $name " "$work/root/usr/share/doc/shorewatch/copyright" || fail "the copyright file does not name $name"
done
for licence in "$root"/assets/fonts/*.OFL.txt; do
  cmp -s "$licence" "$work/root/usr/share/doc/shorewatch/$(basename "$licence")" ||
    fail "the package lacks the font licence $(basename "$licence")"
  grep -q "($(basename "$licence")" "$work/root/usr/share/doc/shorewatch/copyright" ||
    fail "the copyright file does not point to $(basename "$licence")"
done
game="$work/root/usr/libexec/shorewatch/shorewatch"
# Debian's hardening: read-only relocations bound at start, a position-independent
# executable, the stack protector and the fortified string functions.
dynamic=$(readelf -d "$game")
grep -q 'BIND_NOW' <<<"$dynamic" && grep -q 'Flags:.* PIE' <<<"$dynamic" || fail "the game is not bound now as a PIE"
readelf -l "$game" | grep -q GNU_RELRO || fail "the game has no read-only relocations"
symbols=$(nm -D "$game")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the game was built without the stack protector"
grep -q '__[a-z]*_chk@' <<<"$symbols" || fail "the game was built without fortified functions"
readelf -S "$game" | grep -q '\.debug_' && fail "the installed game keeps its debugging sections"
# The manual page, the changelog and the metainfo's newest release name the package's version.
man_page=$(zcat "$work/root/usr/share/man/man6/shorewatch.6.gz")
grep -q "^\.TH SHOREWATCH 6 .*\"Shorewatch $version\"" <<<"$man_page" || fail "the manual page does not name version $version"
[ "$(zcat "$work/root/usr/share/doc/shorewatch/changelog.gz" | dpkg-parsechangelog -l - -S Version)" = "$version" ] ||
  fail "the changelog's newest entry is not version $version"
metainfo="$work/root/usr/share/metainfo/org.shorewatch.Shorewatch.metainfo.xml"
grep -m1 '<release ' "$metainfo" | grep -q "version=\"$version\"" || fail "the metainfo's newest release is not $version"
desktop-file-validate "$work/root/usr/share/applications/org.shorewatch.Shorewatch.desktop"
appstreamcli validate --no-net "$metainfo"
# The seven languages: the desktop entry's names and comments, the metainfo's names and summaries.
for language in de fr es pt_BR pl ru; do
  for key in Name GenericName Comment; do
    grep -q "^$key\[$language\]=." "$work/root/usr/share/applications/org.shorewatch.Shorewatch.desktop" ||
      fail "the desktop entry has no $key in $language"
  done
  for element in name summary; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no $element in $language"
  done
done
for element in '<developer_name>' '<url type="homepage">https://' '<screenshot type="default">'; do
  grep -q "$element" "$metainfo" || fail "the metainfo lacks $element"
done
# Each screenshot is a picture of the repository's docs/, named under the web address.
screenshots=$(grep -o '<image[^>]*>[^<]*docs/[^<]*</image>' "$metainfo" | sed 's|.*docs/\([^<]*\)</image>|\1|')
[ -n "$screenshots" ] || fail "the metainfo shows no screenshots"
for picture in $screenshots; do
  [ -f "$root/docs/$picture" ] || fail "the metainfo's screenshot docs/$picture is not in the repository"
done

echo "== Install it"
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >/dev/null
installed=yes
# A player's PATH on Debian holds /usr/games (/etc/login.defs); root's does not.
export PATH="$PATH:/usr/games"
[ "$(command -v shorewatch)" = /usr/games/shorewatch ] || fail "shorewatch is not /usr/games/shorewatch on the PATH"

echo "== Ask it for its help and version"
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME
folder="$HOME/.local/share/shorewatch"
shorewatch --help | head -n 1 | grep -q '^Usage: shorewatch ' || fail "shorewatch --help printed no usage"
[ "$(shorewatch --version)" = "Shorewatch $version" ] || fail "shorewatch --version did not print Shorewatch $version"

echo "== Start it as a new player, twice"
"${xvfb[@]}" bash "$root/tests/install/drive_launcher.sh" "$work" \
  || fail "the launcher did not run as expected"
[ -f "$folder/game.cfg" ] || fail "no game.cfg in the player's folder"
[ -L "$folder/assets" ] || fail "the assets are not linked into the player's folder"

echo "== Start it without a display"
cp "$folder/game.cfg" "$work/game.cfg.before"
status=0
env -u DISPLAY shorewatch 2>"$work/no-display.err" || status=$?
[ "$status" -eq 1 ] || fail "without a display the installed game ended with status $status"
grep -q 'no display' "$work/no-display.err" || fail "without a display the game said: $(cat "$work/no-display.err")"
cmp -s "$work/game.cfg.before" "$folder/game.cfg" || fail "the start without a display changed game.cfg"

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
