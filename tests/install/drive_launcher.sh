#!/usr/bin/env bash
# Runs inside Xvfb: the first start writes game.cfg and shows the message box,
# which we dismiss; the launcher then starts the game again and the main menu
# appears. A second start reuses game.cfg and goes straight to the main menu.
# With "again", only the second start: the player's files are already there.
set -euo pipefail
work=$1
mode=${2:-first}
folder="$HOME/.local/share/shorewatch"

wait_for_window() {  # name, seconds
  for _ in $(seq 1 $(( $2 * 10 ))); do
    if xdotool search --name "$1" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Waits up to 30 s for the menu to be drawn: the screen is no longer blank.
check_main_menu() {  # screenshot name
  local spread
  for _ in $(seq 1 150); do
    import -window root "$work/$1.png"
    spread=$(convert "$work/$1.png" -colorspace Gray -format "%[fx:standard_deviation]" info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' && return 0
    sleep 0.2
  done
  echo "the screen is blank ($1)"
  return 1
}

source "$(dirname "$0")/../support/main_menu_exit.bash"

# Rests the pointer on "Exit" until a frame marks it, then clicks until the
# launcher has ended with the game: a click counts only once a frame has seen
# the pointer on the line.
exit_from_main_menu() {
  xdotool mousemove "$exit_line_x" "$exit_line_y"
  local deadline=$((SECONDS + 60))
  until exit_marked; do
    kill -0 "$launcher" 2>/dev/null || { echo "the game ended before Exit was chosen"; return 1; }
    [ "$SECONDS" -lt "$deadline" ] || { echo "the main menu never marked Exit under the pointer"; return 1; }
    xdotool mousemove $((exit_line_x + 1)) "$exit_line_y" mousemove "$exit_line_x" "$exit_line_y"
  done
  for _ in $(seq 1 60); do
    kill -0 "$launcher" 2>/dev/null || return 0
    xdotool click 1
    timeout 0.5 tail --pid="$launcher" -f /dev/null || true
  done
  echo "Exit did not end the game"
  return 1
}

# The first start of all: the message box, then the launcher's second run.
start_as_new_player() {
  shorewatch & launcher=$!
  wait_for_window '^Error$' 20 || { echo "no message box on the first start"; exit 1; }
  window=$(xdotool search --name '^Error$' | head -n 1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key Return
  wait_for_window '^Shorewatch$' 30 || { echo "the game did not start again after the message box"; exit 1; }
  check_main_menu first
  exit_from_main_menu || exit 1
  wait "$launcher" || { echo "the launcher ended with a failure"; exit 1; }
}

[ "$mode" = again ] || start_as_new_player
before=$(md5sum "$folder/game.cfg")

shorewatch & launcher=$!
wait_for_window '^Shorewatch$' 30 || { echo "the game did not start the second time"; exit 1; }
if xdotool search --name '^Error$' >/dev/null 2>&1; then echo "the second start rewrote game.cfg"; exit 1; fi
check_main_menu second
exit_from_main_menu || exit 1
wait "$launcher" || { echo "the launcher ended with a failure the second time"; exit 1; }
[ "$(md5sum "$folder/game.cfg")" = "$before" ] || { echo "game.cfg changed on the second start"; exit 1; }
