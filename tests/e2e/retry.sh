#!/usr/bin/env bash
# "Retry" on the score screen, as a player would take it: a game on Normal,
# started at x3 with nothing built, loses its hearts; under the place line the score screen
# offers "Retry", and a click on it starts a new battle of the same kind on a
# new island, its crystals counted afresh. Esc, "Save & Exit" and "Exit" end it
# (exit status 0); the records hold the first game, and the save shows
# the second one on Normal with the water element too.
# Usage: retry.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup retry.sh "$@"
echo "startSpeed=3" >>"$work/game.cfg"

e2e_drive 300 <<'DRIVER'
same() { [ "$(differing "$@")" -lt 50 ]; }
different() { [ "$(differing "$@")" -gt 300 ]; }

title=$(title_region)  # the screen titles, "GAME OVER" among them
counter=200x40+60+14   # the crystal count at the top left
gem=40x40+12+12        # the crystal icon beside it
island=600x300+660+390 # the island's middle, the altar in it
# A new game has an element (water, the first): its name stands above "OK",
# the place among the records below it, and "Retry" below that.
retry_line=$((confirm_line + 2))

start_game
# New Game, Normal instead of Easy, then OK.
snap main
click_line "$new_game_line"
await_screen new_game "New Game did not open the new-game screen" different_title main new_game
click_line "$difficulty_line"
await_screen normal "a click on the difficulty did not change it" different new_game normal "$(menu_line_region 600 "$difficulty_line" text)"
click_line "$confirm_line"
await_screen field "OK did not start a game" shows_new_battle field

# The monsters walk to the altar and strike it until the hearts are gone.
score_shown() { different field score "$gem" && has_white_title score "$title"; }
poll_pause=1 await 200 "the score screen did not appear" settled_screen_shows score score_shown
[ -f scores.cfg ] || fail "the game that ended was not entered in scores.cfg"

click_line "$retry_line"
retried() { different score "$1" "$title" && same field "$1" "$counter"; }
await_screen again "Retry did not start a new battle with the crystals of a new game" retried again
different field again "$island" || fail "Retry played the same island again"

press Escape
await_screen paused "Esc did not pause the new battle" different again paused "$(menu_line_region 600 "$save_exit_line" text)"
click_line "$save_exit_line"
await_screen back "Save & Exit did not lead back to the main menu" same main back "$title"
[ -f save.cfg ] || fail "Save & Exit wrote no save.cfg"
grep -q '^difficulty:1$' save.cfg || fail "the retried game is not on Normal: $(grep difficulty save.cfg)"
grep -q '^element:0$' save.cfg || fail "the retried game lost its element: $(grep element save.cfg)"
click_line "$exit_line"
expect_exit
echo "retry.sh: Retry on the score screen started a new battle"
DRIVER
