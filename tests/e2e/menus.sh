#!/usr/bin/env bash
# The menus, driven like a player would: see the main menu, visit the new-game
# screen and come back with Escape, cycle the difficulty, open the credits and
# leave them with their button, then quit with "Exit" (exit status 0).
# Usage: menus.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup menus.sh "$@"

e2e_drive 540 <<'DRIVER'
menu_area=$(menu_region)  # titles and every line
title=$(title_region)     # the screen title
difficulty=$(menu_line_region 600 "$difficulty_line")  # the new-game screen's difficulty line

# By default in the menu area. The pointer is parked before each screenshot, so
# that no line is highlighted.
same() { [ "$(differing "$1" "$2" "${3:-$menu_area}")" -lt 50 ]; }
different() { [ "$(differing "$1" "$2" "${3:-$menu_area}")" -gt 500 ]; }

start_game
snap main
has_white_title main "$title" || fail "no white title on the main menu"

click_line "$new_game_line"
await_screen newgame "New Game did not open the new-game screen" different main newgame "$title"

click_line "$difficulty_line"  # Easy -> Normal
snap normal
different newgame normal "$difficulty" || fail "the difficulty did not change on a click"
click_line "$difficulty_line"  # Normal -> Hard
snap hard
different normal hard "$difficulty" || fail "the second click did not change the difficulty"
click_line "$difficulty_line"  # Hard -> Easy
snap easy
same newgame easy "$difficulty" || fail "three clicks did not bring the difficulty back to Easy"

press Escape
await_screen back "Escape did not lead back to the main menu" same main back

click_line "$credits_line"
await_screen credits "Credits did not open the credits screen" different main credits "$title"
different newgame credits "$title" || fail "the credits show the new-game screen"

click_line "$confirm_line"  # the credits' button
await_screen back2 "the credits' button did not lead back to the main menu" same main back2

click_line "$exit_line"
expect_exit
echo "menus.sh: the menus work"
DRIVER
