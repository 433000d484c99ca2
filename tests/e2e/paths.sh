#!/usr/bin/env bash
# A turret's level-IV path, with the real game on its own virtual display:
# island 1 of the expedition is started from the map and saved at once, for its
# island; a crafted battle of island 2 from that island, its first wave 20
# seconds off, is loaded. There an ice turret is bought next to the altar (100
# crystals) and upgraded by the key 2 to II (80) and III (150); the bar then
# offers its two paths, and the key 4 takes the second, Shatter (300); the key
# 3 then sets its targeting rule to First. "Save & Exit" writes them on the
# "paths:" line after the "levels:" line and the "targeting:" line; "Load Game"
# brings it back at IV on Shatter (its picture too), and saved again the file
# still says both. Then "Exit".
# Usage: paths.sh <shorewatch binary> <repository root>
set -euo pipefail

if [ ! -f "$(dirname "$0")/support/layout.bash" ]; then
    echo "paths.sh: skipped: the end-to-end support has no layout.bash" >&2
    exit 77
fi

source "$(dirname "$0")/support/setup.bash"
e2e_setup paths.sh "$@"

e2e_drive 540 <<'DRIVER'

# The path bar: four slots and their price strips, 122 x 40 texture pixels at the build bar's corner.
path_bar_region() {
    local x y
    read -r x y <<<"$(build_bar_corner "$1" "$2")"
    echo "$((122 * pixel_scale))x$((40 * pixel_scale))+$x+$y"
}

turret_on_island_two

# shellcheck disable=SC2046  # "x y"
click_at $(tile_middle "$tx" "$ty") 3
snap with_upgrade_bar
press 2
snap level2
press 2
snap level3
level3_change=$(differing level2 level3 "$turret_crop")
(( level3_change > 40 )) || fail "the turret's picture did not change at level III ($level3_change pixels)"
# At III the bar is the path bar, four slots wide.
(( $(differing with_upgrade_bar level3 "$(path_bar_region "$tx" "$ty")") > 1000 )) ||
    fail "at level III the bar did not offer the paths"
press 4
snap shatter
shatter_change=$(differing level3 shatter "$turret_crop")
(( shatter_change > 40 )) || fail "the turret's picture did not change on its path ($shatter_change pixels)"
# At IV the bar keeps its targeting button: the key 3 sets the next rule, First.
press 3

press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit did not write save.cfg again" bash -c '! cmp -s save.cfg island2.cfg'
grep -qx "levels:$tx $ty 3" save.cfg || fail "the saved game does not hold the turret at III: $(grep -E '^levels:' save.cfg || echo none)"
grep -qx "paths:$tx $ty 2" save.cfg || fail "the saved game does not hold the turret on its second path: $(grep -E '^paths:' save.cfg || echo none)"
# After the levels' line, the targeting line, then the paths' line.
[ "$(awk '/^levels:/ { at = NR } { line[NR] = $0 } END { print line[at + 1] "|" line[at + 2] }' save.cfg)" = \
    "targeting:$tx $ty first|paths:$tx $ty 2" ] || fail "the targeting and paths' lines do not follow the levels' line"
# 1000 at the start, 100 for the ice turret, 80 and 150 for its upgrades, 300 for Shatter; no monster came yet.
grep -qx 'crystals:370' save.cfg || fail "crystals should be 370: $(grep crystals: save.cfg)"
grep -qx "targeting:$tx $ty first" save.cfg || fail "the saved turret does not shoot the first: $(grep -E '^targeting:' save.cfg || echo none)"
await_screen menu2 "Save & Exit did not lead back to the main menu" same_title main menu2

click_line "$load_game_line"
await_screen loaded "Load Game did not bring the battle back" different_title menu2 loaded
snap loaded
# The loaded turret looks like the one on Shatter, not like the one at III.
like_path=$(differing shatter loaded "$turret_crop")
like_three=$(differing level3 loaded "$turret_crop")
(( like_path < like_three )) || fail "the loaded turret is not drawn on its path ($like_path vs $like_three differing pixels)"
rm save.cfg
press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit did not write save.cfg after loading" test -f save.cfg
grep -qx "paths:$tx $ty 2" save.cfg || fail "loaded and saved again, the turret is not on its path: $(grep paths: save.cfg || echo none)"
grep -qx "targeting:$tx $ty first" save.cfg ||
    fail "loaded and saved again, the turret does not shoot the first: $(grep -E '^targeting:' save.cfg || echo none)"
await_screen menu3 "Save & Exit did not lead back to the main menu" same_title main menu3
click_line "$exit_line"
expect_exit
echo "paths.sh: ok (an ice turret on ($tx, $ty) raised to III, put on Shatter and set to First, saved and loaded back so)"
DRIVER
