#!/usr/bin/env bash
# The element of a new game, chosen with clicks and kept in the saved game, with
# the real game on its own virtual display: one click on the element's line
# (Water -> Fire), OK, Save & Exit, and save.cfg says element:1 right after the
# difficulty; then the new-game screen again, where Fire still stands, two
# clicks more (Ground, Air), OK, Save & Exit, and element:3. Then "Exit".
# Usage: element.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup element.sh "$@"

e2e_drive 540 <<'DRIVER'
title=$(title_region)
element=$(menu_line_region 600 "$element_line")  # the new-game screen's element line
same_title() { [ "$(differing "$1" "$2" "$title")" -lt 50 ]; }
different_title() { [ "$(differing "$1" "$2" "$title")" -gt 300 ]; }
same_element() { [ "$(differing "$1" "$2" "$element")" -lt 50 ]; }
different_element() { [ "$(differing "$1" "$2" "$element")" -gt 200 ]; }

# Clicks the element's line once for each name given, and sees the line change
# to a new picture each time; the screenshots are named after the elements.
cycle_element() {
    local before=$1
    shift
    for name in "$@"; do
        click_line "$element_line"
        snap "$name"
        different_element "$before" "$name" || fail "a click did not change the element from $before to $name"
        before=$name
    done
}

# OK starts the game; Escape and "Save & Exit" write save.cfg and lead back to
# the main menu. The saved game must name element <n> on the line after the difficulty.
play_and_save() {
    local n=$1 name=$2
    rm -f save.cfg
    click_line "$confirm_line"
    await_screen "field_$name" "OK did not start a game with $name" different_title main "field_$name"
    press Escape
    click_line "$save_exit_line"
    await "$screen_limit" "Save & Exit wrote no save.cfg for $name" test -f save.cfg
    cp save.cfg "saved_$name.cfg"
    grep -qx "element:$n" save.cfg || fail "save.cfg should say element:$n for $name: $(grep element save.cfg || echo none)"
    [[ $(grep -c '^element:' save.cfg) -eq 1 ]] || fail "more than one element line"
    [[ "$(grep -A1 -x 'difficulty:0' save.cfg | tail -n 1)" == "element:$n" ]] ||
        fail "element:$n does not follow the difficulty line"
    await_screen "menu_$name" "Save & Exit did not lead back to the main menu" same_title main "menu_$name"
}

start_game
snap main
click_line "$new_game_line"
await_screen water "New Game did not open the new-game screen" different_title main water

cycle_element water fire
play_and_save 1 fire

# The choice outlives the game, like the difficulty.
click_line "$new_game_line"
await_screen again "New Game did not open the new-game screen again" different_title main again
same_element fire again || fail "the new-game screen forgot the element Fire"
cycle_element again ground air
# Four clicks in all come back to where the first game's screen began.
click_line "$element_line"
snap round
same_element water round || fail "four clicks did not bring the element back to Water"
cycle_element round fire ground air
play_and_save 3 air

click_line "$exit_line"
expect_exit
echo "element.sh: ok (element:1 and element:3 saved)"
DRIVER
