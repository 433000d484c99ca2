#!/usr/bin/env bash
# A game played with the keyboard alone, with the real game on its own virtual
# display: the main menu's "New Game" and the new-game screen's "OK" taken with
# the arrows and Return, an ice turret bought with the tile cursor (it first
# shows by the altar), B, the bar's buttons walked with Left and Right and
# Return, "Save & Exit" from the pause screen, "Load
# Game", and "Exit". The pointer only rests while the screens settle; each time
# it moves, the first key after it only shows the keyboard's mark again.
# Usage: keyboard.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup keyboard.sh "$@"

e2e_drive 300 <<'DRIVER'
start_game
snap main
# Down shows the mark on "New Game"; Return takes it.
press Down
press Return
await_screen newgame "Return did not leave the main menu" different_title main newgame
# The first Down shows the mark on the difficulty; three more reach "OK".
for _ in 1 2 3 4; do press Down; done
press Return
await_screen field "OK did not start a game" different_title newgame field

# The first arrow shows the tile cursor by the altar, on (10, 12), which is
# always free ground; B opens its build bar, where Left and Right walk its
# buttons: Right, Right and Left mark the second one, the ice turret, and
# Return buys it.
press Left
press b
press Right
press Right
press Left
press Return
# Escape pauses; the first Down shows the mark on "Return to game", the next one is on "Save & Exit".
press Escape
press Down
press Down
press Return
await "$screen_limit" "Save & Exit by the keys wrote no save.cfg" test -f save.cfg
grep -Eqx "e:10 12 turret turret_ice (10|[1-9]) 7 8" save.cfg || fail "no ice turret on (10, 12): $(grep turret save.cfg)"
cp save.cfg saved.cfg

await_screen menu "Save & Exit did not lead back to the main menu" same_title main menu
press Down
press Down
press Return
await_screen loaded "Load Game did not leave the main menu" different_title main loaded
cmp -s save.cfg saved.cfg || fail "loading changed save.cfg"

press Escape
press Down
press Down
press Return
await_screen menu2 "the second Save & Exit did not lead back to the main menu" same_title main menu2
# The mark on "New Game", then four lines down to "Exit".
for _ in 1 2 3 4 5; do press Down; done
press Return
expect_exit
echo "keyboard.sh: ok"
DRIVER
