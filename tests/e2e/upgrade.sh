#!/usr/bin/env bash
# Upgrades, with the real game on its own virtual display: island 1 of the
# expedition is started from the map and saved at once, for its island; a
# crafted battle of island 2 from that island, its first wave 20 seconds off,
# is loaded. There an ice turret is bought next to the altar (100 crystals), a
# right click on it opens the upgrade bar, a click on "Upgrade" takes it to II
# (80) and the key 2 to III (150). "Save & Exit" writes its level on the
# "levels:" line; "Load Game" brings it back at III (its picture too), and
# saved again the file still says III. Then "Exit".
# Usage: upgrade.sh <shorewatch binary> <repository root>
set -euo pipefail

if [ ! -f "$(dirname "$0")/support/layout.bash" ]; then
    echo "upgrade.sh: skipped: the end-to-end support has no layout.bash" >&2
    exit 77
fi

source "$(dirname "$0")/support/setup.bash"
e2e_setup upgrade.sh "$@"

e2e_drive 540 <<'DRIVER'

# The upgrade bar: two slots and their price strips, 58 x 40 texture pixels at the build bar's corner.
upgrade_bar_region() {
    local x y
    read -r x y <<<"$(build_bar_corner "$1" "$2")"
    echo "$((58 * pixel_scale))x$((40 * pixel_scale))+$x+$y"
}

turret_on_island_two

# shellcheck disable=SC2046  # "x y"
click_at $(tile_middle "$tx" "$ty") 3
snap with_upgrade_bar
(( $(differing with_turret with_upgrade_bar "$(upgrade_bar_region "$tx" "$ty")") > 1000 )) ||
    fail "a right click on the turret opened no upgrade bar"

# "Upgrade" stands in the bar's second slot, where the build bar's second button stood.
# shellcheck disable=SC2046  # "x y"
click_at $(build_button 2 "$tx" "$ty") 1
snap level2
level2_change=$(differing with_upgrade_bar level2 "$turret_crop")
(( level2_change > 40 )) || fail "the turret's picture did not change at level II ($level2_change pixels)"
press 2
snap level3
level3_change=$(differing level2 level3 "$turret_crop")
(( level3_change > 40 )) || fail "the turret's picture did not change at level III ($level3_change pixels)"

press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit did not write save.cfg again" bash -c '! cmp -s save.cfg island2.cfg'
grep -qx "levels:$tx $ty 3" save.cfg || fail "the saved game does not hold the turret at III: $(grep -E '^(levels|e):' save.cfg | grep -E 'levels|turret')"
# The levels' line stands right after the entities.
awk '/^e:/ { last = NR } { line[NR] = $0 } END { print line[last + 1] }' save.cfg | grep -qx "levels:$tx $ty 3" ||
    fail "the levels' line does not follow the entities"
# 1000 at the start, 100 for the ice turret, 80 and 150 for its upgrades; no monster came yet.
grep -qx 'crystals:670' save.cfg || fail "crystals should be 670: $(grep crystals: save.cfg)"
cp save.cfg upgraded.cfg
await_screen menu2 "Save & Exit did not lead back to the main menu" same_title main menu2

click_line "$load_game_line"
await_screen loaded "Load Game did not bring the battle back" different_title menu2 loaded
snap loaded
# The loaded turret looks like the one at III, not like the one just bought.
like_three=$(differing level3 loaded "$turret_crop")
like_one=$(differing with_turret loaded "$turret_crop")
(( like_three < like_one )) || fail "the loaded turret is not drawn at III ($like_three vs $like_one differing pixels)"
rm save.cfg
press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit did not write save.cfg after loading" test -f save.cfg
grep -qx "levels:$tx $ty 3" save.cfg || fail "loaded and saved again, the turret is not at III: $(grep levels: save.cfg || echo none)"
await_screen menu3 "Save & Exit did not lead back to the main menu" same_title main menu3
click_line "$exit_line"
expect_exit
echo "upgrade.sh: ok (an ice turret on ($tx, $ty) upgraded to III, saved and loaded back at III)"
DRIVER
