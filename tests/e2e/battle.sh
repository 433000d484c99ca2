#!/usr/bin/env bash
# A whole game, played like a player would: New Game -> OK, right-click a free
# tile, buy an ice turret from the build bar, let the monsters come until the
# hearts are gone, read the score screen, click its OK, and quit with "Exit"
# from the main menu (exit status 0).
# Usage: battle.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup battle.sh "$@"

cat >"$work/driver.sh" <<'DRIVER'
set -uo pipefail
binary=$1
fail() { echo "battle.sh: FAIL: $*" >&2; [ -n "${game:-}" ] && kill "$game" 2>/dev/null; exit 1; }

"$binary" >game.out 2>game.err &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Shorewatch$' | head -n 1)
[ -n "$window" ] || fail "the game window did not appear"
xdotool windowfocus "$window" 2>/dev/null || true

# A screen change closes and opens black bars in about a second.
settle() { sleep 1.6; }
point() { xdotool mousemove --window "$window" "$1" "$2"; sleep 0.25; }
# The pointer rests off the island and off every menu line.
park() { point 100 100; }
# Uncompressed screenshots: PNG compression would take most of the run's time.
shot() { import -window root "$1.ppm" || fail "could not take screenshot $1"; }
# Menu lines are 32 pixels high; click a line by the top of its text.
click_line() { point 960 $(($1 + 16)); xdotool click 1; }
# Pixels that differ between two screenshots inside a region WxH+X+Y.
differing() { compare -metric AE -extract "$3" "$1.ppm" "$2.ppm" null: 2>&1 | cut -d' ' -f1; }
same() { [ "$(differing "$@")" -lt 50 ]; }
different() { [ "$(differing "$@")" -gt 300 ]; }
brightest() { convert -extract "$2" "$1.ppm" -format '%[fx:maxima]' info:; }

title=800x64+560+380   # the screen titles, "GAME OVER" among them
counter=200x40+60+14   # the crystal count at the top left
gem=40x40+12+12        # the crystal icon beside it

# The island with the default window: tile (x, y) has its top left corner at
# (32x - 32y + 928, 16x + 16y + 156); its build bar (304 x 80) stands 152 pixels
# left of and 40 below that corner, its ice turret button 8 + 72 + 24 = 104
# pixels right of and 8 + 24 = 32 below the bar's corner.
tile_x() { echo $((32 * $1 - 32 * $2 + 928)); }
tile_y() { echo $((16 * $1 + 16 * $2 + 156)); }

sleep 1
park
shot main
bright=$(brightest main "$title")
awk "BEGIN { exit !($bright > 0.9) }" || fail "no white title on the main menu (brightest $bright)"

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
        bright=$(brightest now "$title")
        if awk "BEGIN { exit !($bright > 0.9) }"; then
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
for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "Exit did not end the game"
wait "$game"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status after Exit"
echo "battle.sh: a whole game was played to its score screen"
DRIVER

cd "$work"
timeout 115 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/driver.sh" "$binary" ||
    fail "the battle run failed (see above)"
