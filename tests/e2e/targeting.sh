#!/usr/bin/env bash
# Targeting, with the real game on its own virtual display: island 1 of the
# expedition is started from the map and saved at once, for its island; a
# crafted battle of island 2 from that island, its first wave 20 seconds off,
# is loaded. There an ice turret is bought next to the altar, a right click on
# it opens the upgrade bar, and a click on its third button (the targeting
# rule, Nearest) sets First. "Save & Exit" writes the rule on the
# "targeting:" line after "levels:"; "Load Game" brings the turret back on
# First (the button shows it as before the save), and saved again the file
# still says First. Then "Exit".
#
# The steps are functions, each leaving the game where the next one starts:
# a script that checks more of one turret (its upgrades, a path) adds its steps
# between turret_on_island_two and save_and_load, and its lines to the checks.
# Usage: targeting.sh <shorewatch binary> <repository root>
set -euo pipefail

if [ ! -f "$(dirname "$0")/support/layout.bash" ]; then
    echo "targeting.sh: skipped: the end-to-end support has no layout.bash" >&2
    exit 77
fi

source "$(dirname "$0")/support/setup.bash"
e2e_setup targeting.sh "$@"

e2e_drive 540 <<'DRIVER'

# The upgrade bar's third button, the targeting rule: its well 68 texture
# pixels right of the bar's corner, 28 x 25, 4 down; its middle, where a click
# takes it, 86 right and 16 down.
targeting_button_region() {
    local x y
    read -r x y <<<"$(build_bar_corner "$1" "$2")"
    echo "$((28 * pixel_scale))x$((25 * pixel_scale))+$((x + 68 * pixel_scale))+$((y + 4 * pixel_scale))"
}
targeting_button() {
    local x y
    read -r x y <<<"$(build_bar_corner "$1" "$2")"
    echo $((x + 86 * pixel_scale)) $((y + 16 * pixel_scale))
}

# The turret's upgrade bar opened by a right click; the screenshot "nearest".
open_upgrade_bar() {
    # shellcheck disable=SC2046  # "x y"
    click_at $(tile_middle "$tx" "$ty") 3
    snap "$1"
    (( $(differing with_turret "$1" "$(targeting_button_region "$tx" "$ty")") > 200 )) ||
        fail "a right click on the turret opened no upgrade bar with a third button"
}

# A click on the targeting button: Nearest becomes First, the button shows it.
set_first() {
    # shellcheck disable=SC2046  # "x y"
    click_at $(targeting_button "$tx" "$ty") 1
    park
    await "$screen_limit" "a click on the targeting button did not change it" shows_change first nearest \
        "$(targeting_button_region "$tx" "$ty")" 40
}

# "Save & Exit", the file's lines checked, "Load Game", the bar opened again.
save_and_load() {
    press Escape
    click_line "$save_exit_line"
    await "$screen_limit" "Save & Exit did not write save.cfg again" bash -c '! cmp -s save.cfg island2.cfg'
    grep -qx "targeting:$tx $ty first" save.cfg ||
        fail "the saved game does not hold the turret on First: $(grep -E '^targeting:' save.cfg || echo no targeting line)"
    # The rules' line stands after the entities and the levels' line, if any.
    awk '/^e:/ { last = NR } /^levels:/ { last = NR } { line[NR] = $0 } END { print line[last + 1] }' save.cfg |
        grep -qx "targeting:$tx $ty first" || fail "the targeting line does not follow the entities and levels"
    await_screen menu2 "Save & Exit did not lead back to the main menu" same_title main menu2
    click_line "$load_game_line"
    await_screen loaded "Load Game did not bring the battle back" different_title menu2 loaded
    # shellcheck disable=SC2046  # "x y"
    click_at $(tile_middle "$tx" "$ty") 3
    park
    snap loaded_bar
}

turret_on_island_two
open_upgrade_bar nearest
set_first
save_and_load
# The loaded turret's button shows First, as it did before the save, not Nearest.
like_first=$(differing first loaded_bar "$(targeting_button_region "$tx" "$ty")")
like_nearest=$(differing nearest loaded_bar "$(targeting_button_region "$tx" "$ty")")
(( like_first < like_nearest )) ||
    fail "the loaded turret's button does not show First ($like_first vs $like_nearest differing pixels)"
rm save.cfg
press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit did not write save.cfg after loading" test -f save.cfg
grep -qx "targeting:$tx $ty first" save.cfg ||
    fail "loaded and saved again, the turret is not on First: $(grep targeting: save.cfg || echo none)"
await_screen menu3 "Save & Exit did not lead back to the main menu" same_title main menu3
click_line "$exit_line"
expect_exit
echo "targeting.sh: ok (an ice turret on ($tx, $ty) set to First, saved and loaded back on First)"
DRIVER
