#!/usr/bin/env bash
# The battle's pace and keys with the real game, on a saved game loaded from the
# main menu: keys 1-5 build on the open build bar; a game loaded afterwards
# starts at x1, and played 6 s at x3 it saves a game time of at least 15 s;
# P pauses and Space resumes; and a second X client taking the keyboard focus
# pauses the battle, as a screenshot shows.
# Usage: pace.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup pace.sh "$@"
command -v xmessage >/dev/null || fail "xmessage is not installed"

# The saved game: an island of plain ground with a crystal deposit at (8, 10),
# the altar, five hearts and 2000 crystals. Its shore is all water, so that no
# monster ever comes ashore while the keys are tried: a loaded game's clock
# starts again at 0 (its five quiet seconds included), whatever time it was
# saved at, and at x3 monsters would otherwise reach the altar and end the game.
{
    printf '#Map\nmap:'
    for ((x = 0; x < 24; ++x)); do
        for ((y = 0; y < 24; ++y)); do
            if [ "$x" -eq 8 ] && [ "$y" -eq 10 ]; then
                printf 4
            elif [ "$x" -eq 0 ] || [ "$y" -eq 0 ] || [ "$x" -eq 23 ] || [ "$y" -eq 23 ]; then
                printf 5
            else
                printf 0
            fi
        done
    done
    printf '\n\n#Entities\n'
    printf 'e:10 10 base main_base 9999 -11 25\ne:10 11 base  9999 0 0\ne:11 10 base  9999 0 0\ne:11 11 base  9999 0 0\n'
    printf '\n#Game Variables\ntime:-120\nhearts:5\ncrystals:2000\nmonsterskilled:0\ndifficulty:0\n'
} >"$work/loaded.cfg"

e2e_drive 280 <<'DRIVER'
# Waits, up to <seconds>, until <check...> holds (the waiting step of drive.bash
# where it has one).
if ! declare -F await >/dev/null; then
    await() {
        local seconds=$1 complaint=$2
        shift 2
        local deadline=$((SECONDS + seconds))
        until "$@"; do
            kill -0 "$game" 2>/dev/null || fail "the game ended while waiting: $complaint"
            [ "$SECONDS" -lt "$deadline" ] || fail "$complaint (waited $seconds s)"
        done
    }
fi

title=800x64+560+380          # the main menu's title
paused_title=800x64+560+476   # "Paused", centred on the window
speed_button=80x44+192+16     # right of the crystal count, 20 x 11 texture pixels at 4x
# The digit of the speed button: white at x1, pale gold at x2, gold at x3. The
# pause's veil darkens it, so no colour of the three shows while paused.
speed_colours=([1]='#FFFFFF' [2]='#FFF0A6' [3]='#E6BD4E')

colour_count() {
    convert -extract "$2" "$1.ppm" -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:round(mean * w * h)]' info:
}
shows_speed() { shot now && [ "$(colour_count now "$speed_button" "${speed_colours[$1]}")" -ge 40 ]; }
shows_main_menu() { shot now && has_white_title now "$title"; }
shows_pause() {
    shot now && has_white_title now "$paused_title" || return 1
    local speed
    for speed in 1 2 3; do
        [ "$(colour_count now "$speed_button" "${speed_colours[$speed]}")" -lt 40 ] || return 1
    done
}

# The middle of tile (x, y)'s diamond.
tile_point() { echo $((32 * $1 - 32 * $2 + 960)) $((16 * $1 + 16 * $2 + 172)); }

# The game's clock starts again at 0 when "Load Game" is clicked, and the game
# has read the click once click_at is done: $loaded_at is later than that start.
load_saved_game() {
    cp loaded.cfg save.cfg
    click_at 960 508 1   # "Load Game"
    loaded_at=$EPOCHREALTIME
    await 60 "the loaded game did not show its speed button at x1" shows_speed 1
}

# The game saves when it reads the click, after $saved_at.
save_and_exit() {
    rm -f save.cfg
    point 960 652        # the pause menu's "Save & Exit"
    saved_at=$EPOCHREALTIME
    click 1
    await 60 "Save & Exit did not lead back to the main menu" shows_main_menu
    [ -f save.cfg ] || fail "Save & Exit wrote no save.cfg"
}

start_game
await 60 "no main menu" shows_main_menu

# 1. The build keys: right-click a free tile, then a key buys the button's building.
load_saved_game
for build in "8 8 1" "13 8 2" "8 13 3" "13 13 4" "8 10 5"; do
    set -- $build
    # shellcheck disable=SC2046
    point $(tile_point "$1" "$2")
    xdotool click 3
    press "$3"
done
press f
await 30 "F did not show x2" shows_speed 2
press p
await 30 "P did not pause" shows_pause
save_and_exit
cp save.cfg built.cfg
for building in "8 8 turret turret" "13 8 turret turret_ice" "8 13 turret turret_fire" "13 13 turret turret_magic" \
    "8 10 mine mine"; do
    grep -Eq "^e:$building [0-9]+ " built.cfg || fail "no $building in the saved game: keys 1-5 did not build"
done
kills=$(sed -n 's/^monsterskilled:\([0-9]*\)$/\1/p' built.cfg)
crystals=$(sed -n 's/^crystals:\([0-9]*\)$/\1/p' built.cfg)
# 2000 crystals, less 200 + 100 + 350 + 200 for the turrets and 200 for the mine,
# plus 5 for each kill and 20 for each of the mine's deliveries.
delivered=$((crystals - (2000 - 200 - 100 - 350 - 200 - 200 + 5 * kills)))
[ "$delivered" -ge 0 ] && [ $((delivered % 20)) -eq 0 ] ||
    fail "the purchases did not cost their prices: $crystals crystals left after $kills kills"

# 2. x3: a game loaded after one played at x2 starts at x1; F twice makes it x3.
load_saved_game
press f
await 30 "F did not show x2" shows_speed 2
press f
await 30 "F did not show x3" shows_speed 3
played_from=$EPOCHREALTIME
# Six seconds of play: the test's own clock, not a wait for the game.
while awk "BEGIN { exit !($EPOCHREALTIME - $played_from < 6) }"; do shows_speed 3 || fail "x3 did not last"; done
press p
await 30 "P did not pause" shows_pause
press space
await 30 "Space did not resume at x3" shows_speed 3
press p
await 30 "P did not pause again" shows_pause
save_and_exit
cp save.cfg fast.cfg
# Real time from the load to the save, in milliseconds: less than the game's
# clock ran at x1, however slowly the machine went.
real=$(((${saved_at//[!0-9]/} - ${loaded_at//[!0-9]/}) / 1000))
game_time=$(sed -n 's/^time:\(-\{0,1\}[0-9]*\)$/\1/p' fast.cfg)
[ -n "$game_time" ] || fail "no time in the saved game"
# The clock started at 0 with the load, whatever time the saved game had (-120 s).
# At x1 the game time would be the real time since the load; 6 s at x3 add 12 s
# to it, less a second at most for the whole seconds that the save keeps.
[ "$game_time" -ge 15 ] || fail "6 s at x3 saved a game time of only $game_time s"
[ $((game_time * 1000)) -ge $((real + 10000)) ] ||
    fail "game time $game_time s is not 6 s at x3 ahead of the real $((real / 1000)).$((real % 1000 / 100)) s"

# 3. A second X client takes the keyboard focus: the battle pauses by itself.
load_saved_game
xmessage -geometry +1500+900 "Another window" &
other=$!
other_window=$(timeout 30 xdotool search --sync --onlyvisible --class '^Xmessage$' | head -n 1) || true
[ -n "$other_window" ] || fail "the second window did not appear"
xdotool windowfocus "$other_window"
await 30 "losing the focus did not pause the battle" shows_pause
cp now.ppm focus_lost.ppm
xdotool windowfocus "$window"
kill "$other"
wait "$other" 2>/dev/null || true
# Once the game has drawn the pointer's move, it has seen the focus come back.
park
shows_pause || fail "regaining the focus resumed the battle"
press Escape
await 30 "Escape did not resume" shows_speed 1
press p
await 30 "P did not pause" shows_pause
save_and_exit

click_at 960 636 1   # Exit
expect_exit
echo "pace.sh: keys 1-5 built, x3 ran the clock three times as fast ($game_time s of game time in $((real / 1000)) s), P, Space and a lost focus paused"
DRIVER
