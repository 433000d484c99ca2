#!/usr/bin/env bash
# The player's keys with the real game: a controls.cfg in the player's folder
# that moves Speed from F to G is honoured. In a loaded battle G cycles the speed
# (the speed button's digit turns from white to pale gold, then gold), and F
# does nothing.
# The game leaves controls.cfg as it found it.
# Usage: controls.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup controls.sh "$@"

# controls.cfg as the game writes it: the default keys and pad buttons, with Speed on G.
{
    echo 'shorewatch-controls 1'
    echo 'key speed G'
    printf 'key %s\n' 'pause P Space' 'back Escape' 'options O' 'records R' 'mute M' 'debug LShift' 'nextwave N' \
        'build1 Num1 Numpad1' 'build2 Num2 Numpad2' 'build3 Num3 Numpad3' 'build4 Num4 Numpad4' \
        'build5 Num5 Numpad5' 'menuup Up' 'menudown Down' 'menuleft Left' 'menuright Right' 'menuenter Enter' \
        'cursorup Up' 'cursordown Down' 'cursorleft Left' 'cursorright Right' 'act Enter' 'openbar B'
    printf 'pad %s\n' 'speed y' 'pause start' 'back b' 'options back' 'records none' 'mute none' 'debug none' \
        'nextwave rb' 'build1 none' 'build2 none' 'build3 none' 'build4 none' 'build5 none' 'menuup up' \
        'menudown down' 'menuleft left' 'menuright right' 'menuenter a' 'cursorup up' 'cursordown down' \
        'cursorleft left' 'cursorright right' 'act a' 'openbar x'
} >"$work/controls.cfg"
cp "$work/controls.cfg" "$work/controls.written"

# A saved game on an island whose shore is all water, so that no monster comes
# ashore while the keys are tried.
{
    printf '#Map\nmap:'
    for ((x = 0; x < 24; ++x)); do
        for ((y = 0; y < 24; ++y)); do
            if [ "$x" -eq 0 ] || [ "$y" -eq 0 ] || [ "$x" -eq 23 ] || [ "$y" -eq 23 ]; then printf 5; else printf 0; fi
        done
    done
    printf '\n\n#Entities\n'
    printf 'e:10 10 base main_base 9999 -11 25\ne:10 11 base  9999 0 0\ne:11 10 base  9999 0 0\ne:11 11 base  9999 0 0\n'
    printf '\n#Game Variables\ntime:-120\nhearts:5\ncrystals:2000\nmonsterskilled:0\ndifficulty:0\n'
} >"$work/save.cfg"

e2e_drive 150 <<'DRIVER'
title=800x64+560+380          # the main menu's title
speed_button=80x44+192+16     # right of the crystal count, 20 x 11 texture pixels at 4x
# The digit of the speed button: white at x1, pale gold at x2, gold at x3.
speed_colours=([1]='#FFFFFF' [2]='#FFF0A6' [3]='#E6BD4E')

colour_count() {
    convert -extract "$2" "$1.ppm" -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:round(mean * w * h)]' info:
}
# The button's pictures share some pixels (x2's has gold ones too): the speed
# shown is the one whose colour the button has most of.
shows_speed() {
    shot now || return 1
    local count speed most=0 shown=0
    for speed in 1 2 3; do
        count=$(colour_count now "$speed_button" "${speed_colours[$speed]}")
        if [ "$count" -gt "$most" ]; then most=$count shown=$speed; fi
    done
    [ "$most" -ge 40 ] && [ "$shown" -eq "$1" ]
}
shows_main_menu() { shot now && has_white_title now "$title"; }
paused_title=800x64+560+476   # "Paused", centred on the window
# The pause's veil darkens the speed button: none of its three colours shows.
shows_pause() {
    shot now && has_white_title now "$paused_title" || return 1
    local speed
    for speed in 1 2 3; do
        [ "$(colour_count now "$speed_button" "${speed_colours[$speed]}")" -lt 40 ] || return 1
    done
}

start_game
await 60 "no main menu" shows_main_menu
click_at 960 508 1   # "Load Game"
await 60 "the loaded game did not show its speed button at x1" shows_speed 1

press g
await 30 "G, Speed's key in controls.cfg, did not show x2" shows_speed 2
# F is no longer Speed's key. The pause that follows it shows once F was read;
# resumed, the battle is still at x2.
press f
press p
await 30 "P did not pause" shows_pause
press p
await 30 "F changed the speed: the resumed battle is not at x2" shows_speed 2
press g
await 30 "G did not show x3" shows_speed 3

press p
rm -f save.cfg
click_at 960 652 1   # the pause menu's "Save & Exit"
await 60 "Save & Exit did not lead back to the main menu" shows_main_menu
click_at 960 636 1   # Exit
expect_exit
cmp -s controls.cfg controls.written || fail "the game changed controls.cfg"
echo "controls.sh: G cycled the speed as controls.cfg asks, F did not"
DRIVER
