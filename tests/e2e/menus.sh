#!/usr/bin/env bash
# The menus, driven like a player would: see the main menu, visit the new-game
# screen and come back with Escape, cycle the difficulty, open the credits and
# leave them with their button, then quit with "Exit" (exit status 0).
# Usage: menus.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup menus.sh "$@"

cat >"$work/driver.sh" <<'DRIVER'
set -uo pipefail
binary=$1
fail() { echo "menus.sh: FAIL: $*" >&2; [ -n "${game:-}" ] && kill "$game" 2>/dev/null; exit 1; }

"$binary" >game.out 2>game.err &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Shorewatch$' | head -n 1)
[ -n "$window" ] || fail "the game window did not appear"
xdotool windowfocus "$window" 2>/dev/null || true

# A screen change closes and opens black bars in about a second.
settle() { sleep 1.6; }
# The pointer goes where no menu line is, so that nothing is highlighted.
park() { xdotool mousemove --window "$window" 100 100; sleep 0.3; }
# Uncompressed screenshots: PNG compression would take most of the run's time.
shot() { park; import -window root "$1.ppm" || fail "could not take screenshot $1"; }
# Menu lines are 32 pixels high; click a line by the top of its text.
click_line() {
    xdotool mousemove --window "$window" 960 $(($1 + 16))
    sleep 0.3
    xdotool click 1
}
# Pixels that differ between two screenshots inside a region WxH+X+Y (by
# default the menu area: titles and every line).
differing() {
    compare -metric AE -extract "${3:-1200x420+360+370}" "$1.ppm" "$2.ppm" null: 2>&1 | cut -d' ' -f1
}
same() { [ "$(differing "$@")" -lt 50 ]; }
different() { [ "$(differing "$@")" -gt 500 ]; }

title=800x64+560+380       # the screen title
difficulty=600x48+660+492  # the new-game screen's difficulty line

sleep 1
shot main
bright=$(convert -extract "$title" main.ppm -format '%[fx:maxima]' info:)
awk "BEGIN { exit !($bright > 0.9) }" || fail "no white title on the main menu (brightest $bright)"

click_line 444  # New Game
settle
shot newgame
different main newgame "$title" || fail "New Game did not open the new-game screen"

click_line 492  # the difficulty: Easy -> Normal
shot normal
different newgame normal "$difficulty" || fail "the difficulty did not change on a click"
click_line 492  # Normal -> Hard
shot hard
different normal hard "$difficulty" || fail "the second click did not change the difficulty"
click_line 492  # Hard -> Easy
shot easy
same newgame easy "$difficulty" || fail "three clicks did not bring the difficulty back to Easy"

xdotool key --window "$window" Escape
settle
shot back
same main back || fail "Escape did not lead back to the main menu"

click_line 588  # Credits
settle
shot credits
different main credits "$title" || fail "Credits did not open the credits screen"
different newgame credits "$title" || fail "the credits show the new-game screen"

click_line 732  # the credits' button
settle
shot back2
same main back2 || fail "the credits' button did not lead back to the main menu"

click_line 636  # Exit
for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "Exit did not end the game"
wait "$game"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status after Exit"
echo "menus.sh: the menus work"
DRIVER

cd "$work"
timeout 120 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/driver.sh" "$binary" ||
    fail "the menu run failed (see above)"
