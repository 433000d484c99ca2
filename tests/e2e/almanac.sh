#!/usr/bin/env bash
# The almanac with the real game: the main menu's book, left of the trophy,
# opens it through the wipe and Escape leads back to the main menu. In a fresh
# Classic game the first monster ashore is met: almanac.cfg names it. On the
# pause screen the book left of the gear opens the almanac over the paused
# battle, and Escape goes back to the pause screen as it was; Save & Exit and
# Exit then end the game with status 0.
# Usage: almanac.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup almanac.sh "$@"

e2e_drive 240 <<'DRIVER'
start_game
await_screen main "no main menu" has_white_title main "$(title_region)"
[ ! -e almanac.cfg ] || fail "almanac.cfg exists before any battle"

# The book: the third corner button from the right, 20 texture pixels square, 6 from the edges, 4 apart.
book_x=$((screen_width - (6 + 2 * 24 + 10) * pixel_scale))
book_y=$(((6 + 10) * pixel_scale))
click_at "$book_x" "$book_y" 1
# The almanac's title stands at the top, where the main menu shows only sky.
almanac_title=400x60+760+24
opened() { changed main almanac "$almanac_title" 300 && has_white_title almanac "$almanac_title"; }
await_screen almanac "the book did not open the almanac" opened
press Escape
await_screen back "Escape did not lead back to the main menu" same_title main back

start_fresh_game
# Monsters come after the quiet start; the first one ashore is met and kept.
met_one() { [ -f almanac.cfg ] && head -n 1 almanac.cfg | grep -qx 'shorewatch-almanac 1' && grep -Eqx 'met (slime|wasp)' almanac.cfg; }
await 60 "no monster of Classic was noted in almanac.cfg" met_one
press Escape
snap paused
# The pause screen's book: left of the gear, under the hearts.
pause_book_x=$((screen_width - (6 + 24 + 10) * pixel_scale))
pause_book_y=$(((8 + 20 + 4 + 10) * pixel_scale))
click_at "$pause_book_x" "$pause_book_y" 1
over() { changed paused over "$almanac_title" 300 && has_white_title over "$almanac_title"; }
await_screen over "the pause screen's book did not open the almanac" over
press Escape
# Back on the pause screen: the same lines, the battle as it was under them.
await_screen paused_again "Escape did not lead back to the pause screen" \
    eval '[ "$(differing paused paused_again "$(menu_region)")" -lt 300 ]'
click_line "$save_exit_line"
await_screen main_again "Save & Exit did not lead to the main menu" same_title main main_again
click_line "$exit_line"
expect_exit
grep -Eqx 'met (slime|wasp)' almanac.cfg || fail "almanac.cfg lost what was met: $(cat almanac.cfg)"
echo "almanac.sh: ok (the books opened the almanac from the main menu and over the paused battle, and almanac.cfg kept the monster met)"
DRIVER
