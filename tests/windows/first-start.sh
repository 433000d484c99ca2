#!/usr/bin/env bash
# The first start of an installed Windows game, as a brand-new player: the game
# writes its default game.cfg in %APPDATA%\Shorewatch and says so in a box; once
# the box is dismissed it goes on into the main menu, whose "Exit" ends it with
# status 0. Runs on a virtual display of its own, in the caller's Wine prefix.
# Usage: first-start.sh <Windows path of Shorewatch.exe> <Linux path of %APPDATA%\Shorewatch>
set -euo pipefail
if [ -z "${DISPLAY:-}" ] || [ "${1:-}" != --on-display ]; then
  exec xvfb-run -a -s "-noreset -screen 0 1920x1080x24" bash "$0" --on-display "$@"
fi
shift
exe=$1
folder=$2
fail() { echo "first start: FAIL: $*" >&2; [ -n "${game:-}" ] && kill "$game" 2>/dev/null; exit 1; }

rm -rf "$folder"
wine "$exe" >/dev/null 2>&1 &
game=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1)
[ -n "$box" ] || fail "no box on the first start"
[ -f "$folder/game.cfg" ] || fail "no game.cfg in %APPDATA%\\Shorewatch"
grep -q '^fullscreenMode=true' "$folder/game.cfg" || fail "game.cfg is not the default one"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key --window "$box" Return
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Shorewatch$' | head -n 1)
[ -n "$window" ] || fail "the main menu did not open after the box"
source "$(dirname "$0")/../support/main_menu_exit.bash"
xdotool mousemove 960 652
deadline=$((SECONDS + 60))
until exit_marked; do
  kill -0 "$game" 2>/dev/null || fail "the game ended before Exit was chosen"
  [ "$SECONDS" -lt "$deadline" ] || fail "the main menu never marked Exit under the pointer"
  xdotool mousemove 961 652 mousemove 960 652
done
# Then click until the game ends: a click counts only once a frame has seen the pointer.
for _ in $(seq 40); do
  kill -0 "$game" 2>/dev/null || break
  xdotool mousemove 960 652 click 1 2>/dev/null || true
  timeout 0.5 tail --pid="$game" -f /dev/null || true
done
kill -0 "$game" 2>/dev/null && fail "Exit did not end the game"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "first start: the box, game.cfg in %APPDATA%\\Shorewatch, the main menu, Exit with status 0"
