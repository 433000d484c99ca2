#!/usr/bin/env bash
# The real game on its command line and when something outside fails.
# Without a display: --help prints the usage on standard output, --version
# "Shorewatch" and CMake's project version, both with status 0; a plain start
# says on the error stream that there is no display and ends with status 1 (not
# an abort), game.cfg untouched; a first start still writes game.cfg first. On a virtual display: "How to play" with no
# page opener installed, and with one whose browser refuses to run (as Chromium
# does as root), shows a box that names the page; the game goes on after it and
# ends with "Exit".
# Usage: command_line.sh <shorewatch binary> <repository root>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/setup.bash"
e2e_setup command_line.sh "$@"
cd "$work"

# --- Without a display ----------------------------------------------------------
version=$(sed -n 's/^project(Shorewatch VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
status=0
env -u DISPLAY "$binary" --help >help.out 2>help.err || status=$?
[ "$status" -eq 0 ] || fail "--help ended with status $status"
head -n 1 help.out | grep -q '^Usage: shorewatch \[' || fail "--help printed no usage: $(cat help.out)"
for option in --replay --verify --report --help --version; do
  grep -q -- "^  $option" help.out || fail "--help does not tell $option"
done
[ ! -s help.err ] || fail "--help wrote on the error stream: $(cat help.err)"
status=0
env -u DISPLAY "$binary" --version >version.out 2>version.err || status=$?
[ "$status" -eq 0 ] || fail "--version ended with status $status"
[ "$(cat version.out)" = "Shorewatch $version" ] || fail "--version printed '$(cat version.out)', not 'Shorewatch $version'"
[ ! -s version.err ] || fail "--version wrote on the error stream: $(cat version.err)"
echo "$e2e_name: --help and --version answer on standard output, status 0"

# With game.cfg: one line on the error stream, status 1, game.cfg as it was.
cp game.cfg game.cfg.before
no_display_start() { status=0; env -u DISPLAY "$binary" >plain.out 2>plain.err || status=$?; }
no_display_start
[ "$status" -eq 1 ] || fail "without a display the game ended with status $status: $(cat plain.err)"
grep -qx 'Shorewatch cannot open its window: no display was found (is DISPLAY set?)' plain.err ||
  fail "without a display the error stream said: $(cat plain.err)"
cmp -s game.cfg game.cfg.before || fail "a start without a display changed game.cfg"
# Without game.cfg the first start writes it, says so and ends with status 0, display or
# not, as it always has; the start after it finds no display.
rm game.cfg
no_display_start
[ "$status" -eq 0 ] || fail "a first start without a display ended with status $status: $(cat plain.err)"
grep -q "^Error: game.cfg file doesn't exist or is broken" plain.err || fail "the first start said: $(cat plain.err)"
grep -qx 'width=1920' game.cfg || fail "the first start without a display wrote no default game.cfg"
no_display_start
[ "$status" -eq 1 ] || fail "the start after the first one ended with status $status: $(cat plain.err)"
grep -q 'no display was found' plain.err || fail "the start after the first one said: $(cat plain.err)"
cp game.cfg.before game.cfg
echo "$e2e_name: without a display: one line on the error stream, status 1"

# --- "How to play" when no browser shows the page --------------------------------
# Each case starts the game through a wrapper whose PATH holds only the case's folder.
mkdir -p none refusing
cat >refusing/xdg-open <<'OPENER'
#!/bin/sh
echo "Running as root without --no-sandbox is not supported. See https://crbug.com/638180." >&2
exit 4
OPENER
chmod +x refusing/xdg-open
for case in none refusing; do
  printf '#!/bin/sh\nPATH=%s exec %s "$@"\n' "$work/$case" "$binary" >"start_$case.sh"
  chmod +x "start_$case.sh"
done

cat "$here/support/windows.bash" - <<'DRIVER' | e2e_drive 300
box_gone() {
  local found
  found=$(xdotool search --onlyvisible --name '^How to play$' 2>/dev/null) || true
  [ -z "$found" ]
}
for case in none refusing; do
  binary="$PWD/start_$case.sh"
  start_game
  # "How to play", clicked once its line is highlighted; no frame follows while the box is open.
  # shellcheck disable=SC2046  # "x y"
  move_pointer $(menu_line 0)
  await "$screen_limit" "the How to play line did not highlight" line_highlighted 0
  xdotool click 1
  box=$(find_window_while_running '^How to play$' "$start_limit") ||
    fail "$case: no box after How to play: $(cat game.err)"
  shot "box_$case"
  # The box's text is drawn, not told to X: its window is what can be checked.
  # Return closes it; a key that comes before the box is ready is lost, so it is
  # pressed again while the box stays, at most five times.
  for _ in 1 2 3 4 5; do
    timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    holds_within 3 box_gone && break
  done
  box_gone || fail "$case: Return did not close the box"
  game_running || fail "$case: the game ended with the box"
  xdotool windowfocus "$window" 2>/dev/null || true
  click_line "$exit_line"
  expect_exit
  echo "$e2e_name: $case: a box named the page, the game went on"
done
DRIVER
