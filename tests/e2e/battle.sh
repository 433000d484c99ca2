#!/usr/bin/env bash
# A whole game, played like a player would: New Game -> OK, right-click a free
# tile, buy an ice turret from the build bar, let the monsters come until the
# hearts are gone, read the score screen, click its OK, and quit with "Exit"
# from the main menu (exit status 0).
# Usage: battle.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup battle.sh "$@"

e2e_drive 115 <<'DRIVER'
same() { [ "$(differing "$@")" -lt 50 ]; }
different() { [ "$(differing "$@")" -gt 300 ]; }

title=800x64+560+380   # the screen titles, "GAME OVER" among them
counter=200x40+60+14   # the crystal count at the top left
gem=40x40+12+12        # the crystal icon beside it

# The island with the default window: tile (x, y) has its top left corner at
# (32x - 32y + 928, 16x + 16y + 156); its build bar (304 x 80) stands 152 pixels
# left of and 40 below that corner, its ice turret button 8 + 72 + 24 = 104
# pixels right of and 8 + 24 = 32 below the bar's corner.
tile_x() { echo $((32 * $1 - 32 * $2 + 928)); }
tile_y() { echo $((16 * $1 + 16 * $2 + 156)); }

start_game
park
shot main
has_white_title main "$title" || fail "no white title on the main menu"

click_line 444  # New Game
settle
click_line 732  # OK: a new game on Easy
settle
park
shot start
different main start "$title" || fail "OK did not start a game"

# The first monster comes after five quiet seconds: find a free tile before then.
# Tiles next to the altar first; water, trees and the altar open no bar.
bar_found=
for tile in "12 8" "8 12" "9 9" "13 12" "12 13" "7 10" "10 7" "14 10" "10 14" "7 7" "14 14"; do
    set -- $tile
    tx=$(tile_x "$1" "$2"); ty=$(tile_y "$1" "$2")
    bar=304x80+$((tx - 152))+$((ty + 40))
    park
    shot before
    point $((tx + 32)) $((ty + 16))  # the middle of the tile's diamond
    xdotool click 3
    park
    shot after
    if different before after "$bar"; then
        bar_found="$bar"
        break
    fi
done
[ -n "$bar_found" ] || fail "no right-clicked tile opened the build bar"

# The ice turret costs 100 of the 1000 crystals.
point $((tx - 152 + 104)) $((ty + 40 + 32))
shot priced
different after priced "$bar_found" || fail "the pointer on the ice turret's button showed no frame and price"
xdotool click 1
park
shot bought
different after bought "$counter" || fail "buying the turret did not change the crystal count"
same after bought "$bar_found" && fail "the build bar stayed open after the purchase"
different start bought 80x80+$((tx - 8))+$((ty - 40)) || fail "no turret stands on the tile"

# Monsters walk to the altar and strike it until the hearts are gone.
over=
for _ in $(seq 40); do
    sleep 2
    shot now
    if different bought now "$gem"; then
        if has_white_title now "$title"; then
            over=1
            break
        fi
    fi
    kill -0 "$game" 2>/dev/null || fail "the game ended during the battle"
done
[ -n "$over" ] || fail "the score screen did not appear within 80 seconds"
sleep 1.2  # the end of the wipe
shot score

click_line 732  # the score screen's OK
settle
park
shot back
same main back "$title" || fail "OK on the score screen did not lead back to the main menu"
different score back "$title" || fail "the score screen stayed"

click_line 636  # Exit
expect_exit
echo "battle.sh: a whole game was played to its score screen"
DRIVER
