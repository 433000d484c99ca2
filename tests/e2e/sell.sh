#!/usr/bin/env bash
# Selling, with the real game on its own virtual display: start a new game, buy
# an ice turret (100 crystals) next to the altar, right-click it, click "Sell"
# on the sell bar (a whole ice turret brings back 50), then Save & Exit: the
# saved game has no turret and 950 crystals, plus 5 for every monster killed.
# Usage: sell.sh <shorewatch binary> <repository root>
set -euo pipefail

# The steps below wait on what the game shows (support/layout.bash and the
# waiting steps of support/drive.bash); without them the run is skipped.
if [ ! -f "$(dirname "$0")/support/layout.bash" ]; then
    echo "sell.sh: skipped: the end-to-end support has no layout.bash" >&2
    exit 77
fi

source "$(dirname "$0")/support/setup.bash"
e2e_setup sell.sh "$@"

e2e_drive 540 <<'DRIVER'
# The sell bar: its first slot and the price strip, 56 x 40 texture pixels at the build bar's corner.
sell_bar_region() {
    local x y
    read -r x y <<<"$(build_bar_corner "$1" "$2")"
    echo "$((56 * pixel_scale))x$((40 * pixel_scale))+$x+$y"
}

start_game
start_fresh_game
buy_ice_turret_next_to_altar

# A right click on the turret opens the sell bar where the build bar stood.
# shellcheck disable=SC2046  # "x y"
click_at $(tile_middle "$tx" "$ty") 3
snap with_sell_bar
(( $(differing with_turret with_sell_bar "$(sell_bar_region "$tx" "$ty")") > 1000 )) ||
    fail "a right click on the turret opened no sell bar"

# "Sell" is the bar's first button.
# shellcheck disable=SC2046  # "x y"
click_at $(build_button 1 "$tx" "$ty") 1
snap sold
(( $(differing with_sell_bar sold "$(sell_bar_region "$tx" "$ty")") > 1000 )) || fail "the sell bar stayed open"
gone=$(differing field sold "$turret_crop")
kept=$(differing with_turret sold "$turret_crop")
(( gone < kept )) || fail "the turret still stands on ($tx, $ty) ($gone vs $kept differing pixels)"

press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit wrote no save.cfg" test -f save.cfg
grep -q ' turret ' save.cfg && fail "the sold turret is still in the saved game: $(grep ' turret ' save.cfg)"
kills=$(sed -n 's/^monsterskilled:\([0-9][0-9]*\)$/\1/p' save.cfg)
[[ -n "$kills" ]] || fail "no kill count"
# 1000 at the start, 100 for the ice turret, 50 back for it whole, 5 for every monster killed.
grep -qx "crystals:$((950 + 5 * kills))" save.cfg ||
    fail "crystals should be $((950 + 5 * kills)): $(grep crystals: save.cfg)"

await_screen menu "Save & Exit did not lead back to the main menu" same_title main menu
click_line "$exit_line"
expect_exit
echo "sell.sh: ok (an ice turret on ($tx, $ty) sold for 50, $gone vs $kept differing pixels)"
DRIVER
