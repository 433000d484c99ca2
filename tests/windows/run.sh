#!/usr/bin/env bash
# Tests the Windows game under Wine on virtual displays, in one Wine prefix made
# for this run: the unit suite built for Windows (the simulation's own suite with
# no display at all), the end-to-end scripts for the
# menus, the saved game, selling, a whole battle and the records against the zipped Shorewatch.exe, the zip's contents,
# and the installer (silent install, one start of the installed game as a new
# player, which ends with "Exit" and status 0, then a silent uninstall).
# Recordings are verified across the builds: those the Windows game made during
# those scripts by the Linux game too, and one the Linux game made (a whole
# battle, tests/e2e/replay.sh) by the Windows game.
# Usage: run.sh <build-windows folder> <zip> <installer> <Linux game>   (tools/windows.sh --test calls it)
set -euo pipefail
build=$1
zip=$2
setup=$3
linux_game=$(readlink -f "${4:?the Linux game is the fourth argument}")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/shorewatch-windows-XXXXXX")
xvfb=(xvfb-run -a -s "-noreset -screen 0 1920x1080x24")

# Runs a command on a virtual display of its own and waits until every Wine
# program it started has ended (an uninstaller, for one, runs on as a copy).
on_display() { "${xvfb[@]}" bash -c '"$@"; status=$?; wineserver -w; exit $status' _ "$@"; }
fail() { echo "windows tests: FAIL: $*" >&2; exit 1; }
[ -x "$linux_game" ] || fail "no Linux game at $4"
cleanup() {
  wineserver -k 2>/dev/null || true
  if [ -n "${KEEP_E2E:-}" ]; then echo "windows tests: kept $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

# The player's name is not plain ASCII: Wine names the prefix's user folder, and
# so %APPDATA%, after $USER, and the game must find and write its files there.
export LC_ALL=C.UTF-8 USER="Zoë" LOGNAME="Zoë"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEARCH=win64
# No offers to download Mono or Gecko: the game needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's drive C: as seen from Linux.
drive_c="$WINEPREFIX/drive_c"
roaming="$drive_c/users/$USER/AppData/Roaming"

echo "== A fresh Wine prefix"
# Each step has a display of its own, and the Wine server of the step before has
# ended by then: the server's desktop lives on the display it started on.
on_display wineboot --init >/dev/null 2>&1

echo "== The zip's contents"
unzip -q "$zip" -d "$work/zip"
game_folder=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d)
[ -n "$game_folder" ] || fail "the zip holds no folder"
for file in Shorewatch.exe openal32.dll README.txt licences/Shorewatch.txt licences/SFML.txt \
            licences/tinygettext.txt licences/libogg.txt licences/libvorbis.txt licences/FLAC.txt \
            licences/OpenAL-Soft-LGPL-2.txt licences/OpenAL-Soft-source.txt assets/icon.png assets/fonts/pixelmix.ttf \
            assets/fonts/pixelmix.OFL.txt assets/howto/index.html assets/textures/bg.png; do
  [ -s "$game_folder/$file" ] || fail "the zip lacks $file"
done
exe="$game_folder/Shorewatch.exe"
# Every font's licence goes with it.
for licence in "$root"/assets/fonts/*.OFL.txt; do
  cmp -s "$licence" "$game_folder/assets/fonts/$(basename "$licence")" || fail "the zip lacks the font licence $(basename "$licence")"
done
# The offer of OpenAL Soft's source names the version that openal32.dll reports.
offered=$(sed -n 's/^openal32.dll is OpenAL Soft \([0-9.]*\) .*/\1/p' "$game_folder/licences/OpenAL-Soft-source.txt")
[ -n "$offered" ] || fail "the OpenAL Soft offer names no version"
openal_texts=$(x86_64-w64-mingw32-strings "$game_folder/openal32.dll")
grep -qx "1.1 ALSOFT $offered" <<<"$openal_texts" ||
  fail "openal32.dll is not OpenAL Soft $offered, as licences/OpenAL-Soft-source.txt says"
grep -q '^Write to: .*<.*@.*>' "$game_folder/licences/OpenAL-Soft-source.txt" || fail "the OpenAL Soft offer gives no address"
# Shipped without its debugging sections.
sections=$(x86_64-w64-mingw32-objdump -h "$exe")
if grep -q '\.debug_' <<<"$sections"; then fail "Shorewatch.exe keeps its debugging sections"; fi
# (Each tool's output is kept first: grep -q would stop reading it early.)
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "Shorewatch.exe opens a console window"
if grep 'DLL Name' <<<"$headers" | grep -qiE 'libstdc|libgcc|winpthread|sfml'; then
  fail "Shorewatch.exe needs DLLs that are not shipped: $(grep 'DLL Name' <<<"$headers")"
fi
# The resources: the version (texts in UTF-16), the manifest and the icon.
texts=$(x86_64-w64-mingw32-strings -el -n 3 "$exe")
grep -qx 'Shorewatch.exe' <<<"$texts" || fail "Shorewatch.exe has no version resource"
grep -qx '1.0' <<<"$texts" || fail "the version resource lacks the version"
grep -q 'PerMonitorV2' "$exe" || fail "Shorewatch.exe's manifest does not declare per-monitor DPI awareness"
resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc 2>/dev/null || true)
grep -q 'RT_GROUP_ICON' <<<"$resources" || fail "Shorewatch.exe has no icon"

echo "== The unit suite under Wine (two halves side by side)"
tests_folder="$build/game/tests"
# The game finds its assets and openal32.dll beside the executable.
ln -sfn "$root/assets" "$tests_folder/assets"
ln -sf "$root/third_party/sfml-2.5.1/extlibs/bin/x64/openal32.dll" "$tests_folder/openal32.dll"
# Left out, because on Windows the game reads its assets beside the executable, not
# from the working folder these tests empty or spoil: BrokenAssetsTest.*,
# AssetManagerTest.MissingFilesStillEnterEveryName and
# HowToPlayPageTest.WithoutASettingThePageShippedInAssetsOpens (the Windows side is
# in WindowsPlatformTest), HowToPlayPageTest.AMissingPageOfAGameLanguageFallsBackToEnglish
# (it ships only some pages in the working folder's assets) and CatalogueTest.ALanguageIsLoadedFromTheShippedAssets...
# (it puts a catalogue into the working folder's assets). Also left out: the two SettingsTest cases that compare the
# new game.cfg byte for byte, since Windows writes it with CR LF line ends (which
# the reader takes as well).
filter="-BrokenAssetsTest.*:AssetManagerTest.MissingFilesStillEnterEveryName"
filter+=":HowToPlayPageTest.WithoutASettingThePageShippedInAssetsOpens"
filter+=":HowToPlayPageTest.AMissingPageOfAGameLanguageFallsBackToEnglish"
filter+=":CatalogueTest.ALanguageIsLoadedFromTheShippedAssetsWhenItsCatalogueIsThere"
filter+=":SettingsTest.MissingOrUnusableFileIsRewrittenThenTheGameEnds:SettingsTest.NewFileReplacesAnExistingOne"
# One display for both halves: a Wine prefix's programs share one desktop, which
# lives on the display of the first of them.
# The virtual display has no window manager, and a window that Wine leaves to one
# waits 2 s for it whenever it is hidden: with the suite's hundreds of windows
# made and closed, eleven minutes instead of one. For the suite alone, Wine
# manages its windows itself (the games and the installer below keep the default).
x11_driver='HKCU\Software\Wine\X11 Driver'
cat >"$work/unit.sh" <<UNIT
cd "$root"
wine reg add '$x11_driver' /v Managed /d N /f >/dev/null 2>&1
for shard in 0 1; do
  GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=\$shard wine "$tests_folder/shorewatch_tests.exe" \\
    --gtest_filter="$filter" --gtest_brief=1 >"$work/unit-\$shard.log" 2>&1 &
done
wait
wine reg delete '$x11_driver' /v Managed /f >/dev/null 2>&1
UNIT
on_display bash "$work/unit.sh"
unit_failed=no
for shard in 0 1; do
  if ! grep -q '^\[  PASSED  \]' "$work/unit-$shard.log" || grep -q '^\[  FAILED  \]' "$work/unit-$shard.log"; then
    unit_failed=yes
    grep -v '^ALSA lib' "$work/unit-$shard.log" >&2
  fi
done
[ $unit_failed = no ] || fail "the unit suite failed under Wine"
grep -h '^\[  PASSED  \]\|^\[==========\]' "$work"/unit-*.log

echo "== The simulation's suite under Wine, with no display"
# It needs none: no window, picture or sound is made, so it runs with DISPLAY unset.
(cd "$root" && env -u DISPLAY wine "$tests_folder/shorewatch_sim_tests.exe" --gtest_brief=1 >"$work/sim.log" 2>&1) || true
wineserver -w
if ! grep -q '^\[  PASSED  \]' "$work/sim.log" || grep -q '^\[  FAILED  \]' "$work/sim.log"; then
  grep -v '^ALSA lib' "$work/sim.log" >&2
  fail "the simulation's suite failed under Wine"
fi
grep -h '^\[  PASSED  \]\|^\[==========\]' "$work/sim.log"

echo "== End-to-end: menus, saved game, selling, a whole battle and the records, with the zipped game"
# The battles' recordings are kept, to be verified by the Linux game below.
for script in menus save sell battle records; do
  E2E_KEEP_REPLAYS="$work/wine-replays" SHOREWATCH_EXE="$exe" \
    bash "$root/tests/e2e/$script.sh" "$root/tests/windows/wine-game.sh" "$root"
done
rm -f "$roaming/Shorewatch"
wineserver -w

echo "== Recordings across the builds: made under Wine, verified on Linux, and the other way round"
# Runs `--verify <file>` with <game...> in the file's folder, without a
# display; sets $verified (line ends as on Linux).
verify() {
  local file=$1 status=0
  shift
  verified=$(cd "${file%/*}" && env -u DISPLAY "$@" --verify "${file##*/}" 2>&1) || status=$?
  verified=$(tr -d '\r' <<<"$verified")
  [ "$status" -eq 0 ] || fail "$* --verify $file exited with $status: $verified"
}
# Each record's recording, named <difficulty>-<date>-<score>.rec by the game that made it,
# replays to that score with the Linux game and with the Windows one, frame for frame alike.
made_under_wine=0
for file in "$work"/wine-replays/*/*.rec; do
  [[ "${file##*/}" =~ ^[0-2]-.*-([0-9]+)\.rec$ ]] || continue
  score=${BASH_REMATCH[1]}
  verify "$file" "$linux_game"
  on_linux=$verified
  grep -q "^Replayed: score $score, " <<<"$on_linux" || fail "on Linux, ${file##*/} did not replay to $score: $on_linux"
  grep -q '^Match: ' <<<"$on_linux" || fail "on Linux, ${file##*/} did not match: $on_linux"
  # A Wine program started while the last one's server is still shutting down
  # may end at once, with status 1 and not a word: each starts a server afresh.
  wineserver -w
  verify "$file" wine "$exe"
  [ "$(grep '^Replayed: ' <<<"$verified")" = "$(grep '^Replayed: ' <<<"$on_linux")" ] ||
    fail "${file##*/} replayed differently under Wine: $verified"
  made_under_wine=$((made_under_wine + 1))
done
# The whole battle and the records each entered one.
[ "$made_under_wine" -ge 2 ] || fail "the Windows game left $made_under_wine records' recordings, not 2"
wineserver -w
echo "$made_under_wine recordings made under Wine verified on Linux"
# A whole battle played by the Linux game, its recording verified under Wine as well.
SHOREWATCH_OTHER_BUILD="$root/tests/windows/wine-game.sh" SHOREWATCH_EXE="$exe" \
  bash "$root/tests/e2e/replay.sh" "$linux_game" "$root"
wineserver -w

echo "== The installer"
on_display wine "$setup" /S
installed="$drive_c/Program Files/Shorewatch"
for file in Shorewatch.exe openal32.dll README.txt licences/Shorewatch.txt assets/fonts/pixelmix.ttf \
            Uninstall.exe; do
  [ -s "$installed/$file" ] || fail "the installer did not install $file"
done
[ -n "$(find "$drive_c" -path '*Start Menu/Programs/Shorewatch/Shorewatch.lnk')" ] ||
  fail "the installer made no Start-menu entry"
cmp -s "$installed/Shorewatch.exe" "$exe" || fail "the installed Shorewatch.exe differs from the zipped one"
bash "$root/tests/windows/first-start.sh" "C:\\Program Files\\Shorewatch\\Shorewatch.exe" "$roaming/Shorewatch"
wineserver -w

on_display wine "$installed/Uninstall.exe" /S
[ ! -e "$installed/Shorewatch.exe" ] || fail "the uninstaller left Shorewatch.exe behind"
[ ! -e "$installed/assets" ] || fail "the uninstaller left the assets behind"
[ -z "$(find "$drive_c" -path '*Start Menu/Programs/Shorewatch*')" ] || fail "the Start-menu entry stayed"
[ -f "$roaming/Shorewatch/game.cfg" ] || fail "uninstalling removed the player's files"
echo "windows tests: all passed"
