#!/usr/bin/env bash
# The menus, driven like a player would: see the main menu, visit the new-game
# screen and come back with Escape, cycle the difficulty, open the credits and
# leave them with their button, then quit with "Exit" (exit status 0).
# Usage: menus.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup menus.sh "$@"

e2e_drive 120 <<'DRIVER'
# The pointer is parked before each screenshot, so that no line is highlighted.
snap() { park; shot "$1"; }
# By default the menu area: titles and every line.
same() { [ "$(differing "$1" "$2" "${3:-1200x420+360+370}")" -lt 50 ]; }
different() { [ "$(differing "$1" "$2" "${3:-1200x420+360+370}")" -gt 500 ]; }

title=800x64+560+380       # the screen title
difficulty=600x48+660+492  # the new-game screen's difficulty line

start_game
snap main
has_white_title main "$title" || fail "no white title on the main menu"

click_line 444  # New Game
settle
snap newgame
different main newgame "$title" || fail "New Game did not open the new-game screen"

click_line 492  # the difficulty: Easy -> Normal
snap normal
different newgame normal "$difficulty" || fail "the difficulty did not change on a click"
click_line 492  # Normal -> Hard
snap hard
different normal hard "$difficulty" || fail "the second click did not change the difficulty"
click_line 492  # Hard -> Easy
snap easy
same newgame easy "$difficulty" || fail "three clicks did not bring the difficulty back to Easy"

press Escape
settle
snap back
same main back || fail "Escape did not lead back to the main menu"

click_line 588  # Credits
settle
snap credits
different main credits "$title" || fail "Credits did not open the credits screen"
different newgame credits "$title" || fail "the credits show the new-game screen"

click_line 732  # the credits' button
settle
snap back2
same main back2 || fail "the credits' button did not lead back to the main menu"

click_line 636  # Exit
expect_exit
echo "menus.sh: the menus work"
DRIVER
