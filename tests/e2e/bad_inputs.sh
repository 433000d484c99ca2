#!/usr/bin/env bash
# Bad inputs a player or a modder gives the real game, each on its own virtual
# display: game.cfg with a width of 0, a width of -5 and a height of 70000 (the
# default file is written, the message box shown, status 0); a save.cfg with a
# billion hearts (refused by "Load Game": the main menu stays, the game runs on);
# a 2000 x 1200 bg.png, wider than the sprite atlas (the menu and a game are
# drawn with it). Every run ends with status 0.
# Usage: bad_inputs.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup bad_inputs.sh "$@"

cat "$(dirname "$0")/support/windows.bash" - <<'DRIVER' | e2e_drive 280
good_cfg=$(cat game.cfg)
# Starts the game and sets $game and $box, its message box's window. Right after a game has
# ended, the virtual display now and then refuses the next one's connection
# ("Failed to open X11 display"); such a start is tried again, twice at most.
start_for_box() {
    local attempt found
    for attempt in 1 2 3; do
        "$binary" >game.out 2>game.err &
        game=$!
        for _ in $(seq 300); do
            found=$(xdotool search --onlyvisible --name '^Error$' 2>/dev/null | head -n 1) || true
            [ -n "$found" ] && { box=$found; return 0; }
            kill -0 "$game" 2>/dev/null || break
            sleep 0.1
        done
        wait "$game" 2>/dev/null || true
        grep -q 'Failed to open X11 display' game.err || return 1
        echo "$e2e_name: start $attempt found no display, tried again" >&2
    done
    return 1
}
# --- game.cfg with a size no window can have -------------------------------
for size in "width=0
height=1080" "width=-5
height=1080" "width=1920
height=70000"; do
    label=$(echo "$size" | tr '\n' ' ')
    printf '%s\nfullscreenMode=false\n' "$size" >game.cfg
    windows_gone '^Error$'
    start_for_box || fail "$label: no message box: $(cat game.err)"
    kill -0 "$game" 2>/dev/null || fail "$label: the game ended before the box was dismissed"
    # Return closes the box; a key that comes before the box is ready is lost, so
    # it is pressed again while the game runs, at most five times.
    for _ in 1 2 3 4 5; do
        timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
        xdotool key Return
        for _ in $(seq 30); do
            kill -0 "$game" 2>/dev/null || break 2
            sleep 0.1
        done
    done
    expect_exit
    grep -qx 'ERROR: game.cfg is incomplete. Creating new one...' <(cat game.out; echo) ||
        fail "$label: console said '$(cat game.out)'"
    grep -qx 'width=1920' game.cfg && grep -qx 'height=1080' game.cfg && grep -qx 'fullscreenMode=true' game.cfg ||
        fail "$label: the default game.cfg was not written"
    echo "bad_inputs.sh: game.cfg $label: box, default file, status 0"
done
printf '%s\n' "$good_cfg" >game.cfg

# compare prints large counts as 1.0752e+06.
more_than() { awk "BEGIN { exit !($1 > $2) }"; }

# --- save.cfg with a billion hearts -----------------------------------------
save_with_hearts() {
    { echo "#Map"; printf 'map:%0576d\n' 0; echo; echo "#Entities"; echo
      echo "e:10 10 base main_base 9999 -11 25"; echo "e:10 11 base  9999 0 0"
      echo "e:11 10 base  9999 0 0"; echo "e:11 11 base  9999 0 0"
      echo; echo "#Game Variables"; echo "time:12"; echo "hearts:$1"; echo "crystals:450"
      echo "monsterskilled:17"; echo "difficulty:0"; } >save.cfg
}
save_with_hearts 1000000000
cp save.cfg refused.cfg
windows_gone '^Error$'
# A click has been read once click_at returns; the screen it leads to is there
# once no wipe shows any more.
settled() { await_screen settled "the screen did not settle" true; }
# Esc pauses the battle: the pause's title shows.
paused() { await_screen paused "Esc did not pause the battle" has_white_title paused 800x64+560+476; }
launch_game
park
shot menu
click_at 960 504 1   # Load Game
settled
park
shot after_refused
kill -0 "$game" 2>/dev/null || fail "the game ended on a save with a billion hearts"
# The menu's lines below the title stay as they were: no island.
changed=$(differing menu after_refused "1920x560+0+400")
more_than 2000 "$changed" || fail "Load Game took a billion hearts ($changed pixels changed)"
cmp -s save.cfg refused.cfg || fail "the refused save.cfg was changed"

# The same file with five hearts loads: the island replaces the menu.
save_with_hearts 5
click_at 960 504 1   # Load Game
settled
park
shot loaded
changed=$(differing menu loaded "1920x560+0+400")
more_than "$changed" 20000 || fail "the save with five hearts did not load ($changed pixels changed)"
press Escape
paused
click_at 960 648 1   # Save & Exit
settled
exit_by_menu 960 648   # Exit
grep -qx 'hearts:5' save.cfg || fail "Save & Exit wrote $(grep hearts: save.cfg)"
echo "bad_inputs.sh: a billion hearts refused, five loaded"

# --- a 2000 x 1200 background, wider than the sprite atlas --------------------
mkdir modded
cp -rL assets modded/assets
convert -size 2000x1200 gradient:'#203060-#a0c0e0' -fill '#e04040' -draw 'rectangle 600,300 700,360' \
    modded/assets/textures/bg.png
cp game.cfg modded/
cd modded
launch_game
park
shot modded_menu
# The red block lies at window pixels 1800..2100 x 900..1080 at the background's
# scale of 3, under the menu's tint: its hue must show there.
red=$(convert modded_menu.ppm -crop 100x100+1810+910 -format '%[fx:mean.r-mean.b]' info:)
awk "BEGIN { exit !($red > 0.05) }" || fail "the large background is not drawn whole (red minus blue $red)"
has_white_title modded_menu "1920x200+0+0" || fail "the main menu's title is missing over the large background"
click_at 960 456 1   # New Game
settled
click_at 960 744 1   # OK
settled
park
shot modded_game
kill -0 "$game" 2>/dev/null || fail "the game ended on the island with the large background"
press Escape
paused
click_at 960 648 1   # Save & Exit
settled
exit_by_menu 960 648   # Exit
cd ..
echo "bad_inputs.sh: ok"
DRIVER
