#!/usr/bin/env bash
# The first start on a 1366 x 768 laptop with the default game.cfg (1920 x 1080
# in full screen, a size that display does not have): the game opens full screen
# at the desktop's 1366 x 768 and lays itself out for it at pixel scale 1.5. The
# main menu is centred; a saved island, loaded from the menu, lies wholly on the
# screen with its shore, the hearts show, and the build bar takes clicks.
# Usage: laptop.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup laptop.sh "$@"
# The keys of the default game.cfg.
printf 'width=1920\nheight=1080\nfullscreenMode=true\n' >"$work/game.cfg"
e2e_screen_size=1366x768x24

e2e_drive 150 <<'DRIVER'
unchanged() { [ "$(differing "$1" "$2" "$3")" -lt "${4:-50}" ]; }
# The share (0..1) of a region's pixels that are the island's: grass, trees and
# cliffs are greener or redder than blue, ponds a bright blue; the sky and the
# sea are a darker blue than that.
island_share() { convert "$1.ppm" -crop "$2" +repage -fx '(g>b)||(r>b)||(b>0.7)' -format '%[fx:mean]' info:; }
more_than() { awk "BEGIN { exit !($1 > $2) }"; }
# Whether screenshot $1 is darker than $2 in a region: the pause veils the battle.
mean() { convert "$1.ppm" -crop "$2" +repage -format '%[fx:mean]' info:; }
darker() { awk "BEGIN { exit !($(mean "$1" "$3") < $(mean "$2" "$3") - 0.03) }"; }
sea=100x100+0+660
# The share of a region's pixels that are a heart's red.
red_share() { convert "$1.ppm" -crop "$2" +repage -fx 'r>g+0.3' -format '%[fx:mean]' info:; }

# At scale 1.5 the menu's lines are 18 pixels high, 27 apart, centred on
# (683, 384); "New Game" is the line two above the centre. The island's tile
# (x, y) has its centre at (683 + 24 (x - y), 96 + 12 (x + y + 1)).
line_y() { echo $((384 + 27 * $1 + 9)); }
tile_cx() { echo $((683 + 24 * ($1 - $2))); }
tile_cy() { echo $((96 + 12 * ($1 + $2 + 1))); }
title=1366x80+0+290
hearts=220x40+1146+10
counter=150x36+40+10

start_game
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
[ "$geometry" = 1366x768 ] || fail "the window is $geometry, not the desktop's 1366x768"
# Each screen is photographed once its black bars have opened (await_screen):
# a click during the wipe would be lost.
await_screen main "no white title on the main menu" has_white_title main "$title"
read -r left right < <(convert main.ppm -crop "$title" +repage -threshold 90% -format '%@' info: |
    sed -E 's/^([0-9]+)x[0-9]+\+([0-9]+)\+[0-9]+$/\2 \1/' | awk '{ print $1, $1 + $2 }')
centre=$(((left + right) / 2))
(( centre >= 679 && centre <= 687 )) || fail "the title spans $left..$right: centred on $centre, not 683"

# A new game, saved at once, gives the island to load.
click_at 683 "$(line_y -2)" 1
await_screen newgame "New Game did not open the new-game screen" changed main newgame "$title"
click_at 683 "$(line_y 4)" 1
# The game shows once the hearts are red and the black bars have left the screen's corners.
field_shown() { more_than "$(red_share field "$hearts")" 0.1 && more_than "$(mean field "$sea")" 0.1; }
await_screen field "OK did not start a game" field_shown
press Escape
paused_shown() { park; shot paused; darker paused field "$sea"; }
await 5 "Escape did not pause the game" paused_shown
click_at 683 "$(line_y 2)" 1   # Save & Exit
back_in_menu() { park; shot menu; unchanged main menu 1366x400+0+200; }
await 10 "Save & Exit did not lead back to the main menu" back_in_menu
[ -f save.cfg ] || fail "Save & Exit wrote no save.cfg"

click_at 683 "$(line_y -1)" 1   # Load Game
# The black bars open from the middle: the screen's edges show last.
left_edge=100x280+0+240
right_edge=100x280+1266+240
island_shown() { park; shot loaded; more_than "$(red_share loaded "$hearts")" 0.1 &&
                 ! more_than "$(island_share loaded "$left_edge")" 0.01; }
await 10 "Load Game showed no hearts, or something on the screen's left edge" island_shown

# The island's four corner tiles, where the monsters land, and the shore below
# the bottom one are on the screen; the screen's edges beside the island show the sky.
for corner in "0 0" "23 0" "0 23" "23 23"; do
    read -r x y <<< "$corner"
    region="24x12+$(($(tile_cx "$x" "$y") - 12))+$(($(tile_cy "$x" "$y") - 6))"
    more_than "$(island_share loaded "$region")" 0.5 || fail "no island on corner tile ($x, $y) at $region"
done
more_than "$(island_share loaded 20x10+673+674)" 0.5 || fail "no shore below the island's bottom corner"
more_than "$(island_share loaded "$right_edge")" 0.01 && fail "something is drawn on the screen's right edge"

# The build bar of a free tile next to the altar takes a click on its ice turret.
bought=""
for tile in "12 12" "9 9" "12 9" "9 12"; do
    read -r tx ty <<< "$tile"
    cx=$(tile_cx "$tx" "$ty")
    cy=$(tile_cy "$tx" "$ty")
    bar_x=$((cx - 24 - 114))
    bar_y=$((cy - 12 + 30))
    click_at "$cx" "$cy" 3
    if holds_within 3 shows_change with_bar loaded "228x60+$((bar_x + 6))+$((bar_y + 6))" 1500; then
        click_at $((bar_x + 78)) $((bar_y + 24)) 1   # the second button: the ice turret
        if holds_within 5 shows_change bought with_bar "$counter" 50; then
            bought="$tx $ty"
            break
        fi
    fi
done
[ -n "$bought" ] || fail "no build bar took a click on any tile next to the altar"
park
shot laptop
convert laptop.ppm laptop.png

press Escape
paused_again() { park; shot paused2; darker paused2 bought "$sea"; }
await 5 "Escape did not pause the game" paused_again
click_at 683 "$(line_y 2)" 1   # Save & Exit
await 10 "Save & Exit did not lead back to the main menu" back_in_menu
click_at 683 "$(line_y 2)" 1   # Exit
expect_exit
echo "laptop.sh: ok (turret bought on ($bought))"
DRIVER
