#!/usr/bin/env bash
# A whole game, played like a player would: New Game -> OK, right-click a free
# tile, buy an ice turret from the build bar, let the monsters come until the
# hearts are gone, read the score screen, click its OK, and quit with "Exit"
# from the main menu (exit status 0).
# Usage: battle.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup battle.sh "$@"

e2e_drive 540 <<'DRIVER'
same() { [ "$(differing "$@")" -lt 50 ]; }
different() { [ "$(differing "$@")" -gt 300 ]; }

title=$(title_region)  # the screen titles, "GAME OVER" among them
counter=200x40+60+14   # the crystal count at the top left
gem=40x40+12+12        # the crystal icon beside it

start_game
snap main
has_white_title main "$title" || fail "no white title on the main menu"

click_line "$new_game_line"
# A click while the new-game screen's bars still open is kept for after them:
# OK waits until that screen has settled, and the game must differ from it too.
await_screen new_game "New Game did not open the new-game screen" different main new_game "$title"
click_line "$confirm_line"  # OK: a new game on Easy
started() { different main "$1" "$title" && different new_game "$1" "$title"; }
await_screen start "OK did not start a game" started start

# The first monster comes after five quiet seconds: find a free tile before then.
# Tiles next to the altar first; water, trees and the altar open no bar.
bar_found=
for tile in "12 8" "8 12" "9 9" "13 12" "12 13" "7 10" "10 7" "14 10" "10 14" "7 7" "14 14"; do
    read -r x y <<<"$tile"
    bar=$(build_bar_region "$x" "$y")
    snap before
    # shellcheck disable=SC2046  # "x y"
    click_at $(tile_middle "$x" "$y") 3
    snap after
    # The bar changes most of its region; a monster walking by changes far less.
    if [ "$(differing before after "$bar")" -gt 2000 ]; then
        bar_found="$bar"
        break
    fi
done
[ -n "$bar_found" ] || fail "no right-clicked tile opened the build bar"

# The ice turret costs 100 of the 1000 crystals.
# shellcheck disable=SC2046  # "x y"
point $(build_button 2 "$x" "$y")
shot priced
different after priced "$bar_found" || fail "the pointer on the ice turret's button showed no frame and price"
click 1
snap bought
different after bought "$counter" || fail "buying the turret did not change the crystal count"
same after bought "$bar_found" && fail "the build bar stayed open after the purchase"
read -r cx cy <<<"$(tile_corner "$x" "$y")"
different start bought 80x80+$((cx - 8))+$((cy - 40)) || fail "no turret stands on the tile"

# Monsters walk to the altar and strike it until the hearts are gone; then the
# score screen comes. A screenshot every second or so is enough to notice it.
score_shown() { different bought score "$gem" && has_white_title score "$title"; }
poll_pause=1 await 200 "the score screen did not appear" settled_screen_shows score score_shown

click_line "$confirm_line"  # the score screen's OK
await_screen back "OK on the score screen did not lead back to the main menu" same main back "$title"
different score back "$title" || fail "the score screen stayed"

click_line "$exit_line"
expect_exit
echo "battle.sh: a whole game was played to its score screen"
DRIVER
