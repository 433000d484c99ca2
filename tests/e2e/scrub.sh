#!/usr/bin/env bash
# Seeking in a watched recording and taking it over, with the real game:
# `--replay` opens a 3-minute battle of the recordings every build plays again
# with its REPLAY corner over the time bar; P pauses the watching, and Right,
# five times, seeks 50 s on (the bar's gold part grows by more than a quarter
# of its length); T takes it over: the battle is the player's, paused, under the pause's
# lines, without the REPLAY corner; P plays on, with PRACTICE at the top, a right click
# opens the build bar (the player's own command: a watched battle takes none),
# Escape pauses it again and "Leave practice" leads to the main menu. The
# practice leaves no record and no saved game; its recording, marked practice,
# holds the watched battle's frames and the player's, and `--verify` replays it
# to the end it claims.
# Usage: scrub.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup scrub.sh "$@"
cp "$root/tests/data/recordings/named-commands/classic-easy-every-command.rec" "$work/watched.rec"

e2e_drive 540 <<'DRIVER'
gold='#FFDC5A'
# The REPLAY corner's label, at the window's bottom left over the time bar's row
# (14 texture pixels) and the two lines of keys (12 each): 60 above the bottom.
corner="$((200 * pixel_scale))x$((20 * pixel_scale))+0+$((screen_height - 62 * pixel_scale))"
# The time bar's track: after the clock's room (8 + 84 texture pixels), up to 8
# from the right edge, 4 high in the middle of the bar's row.
track_left=$((92 * pixel_scale))
track_width=$((screen_width - 100 * pixel_scale))
track="${track_width}x$((4 * pixel_scale))+${track_left}+$((screen_height - 9 * pixel_scale))"
# "PRACTICE", centred at the top of the window between the counters.
practice_mark="$((240 * pixel_scale))x$((20 * pixel_scale))+$((screen_width / 2 - 120 * pixel_scale))+$((6 * pixel_scale))"

gold_count() { convert -extract "$2" "$1.ppm" -fill black +opaque "$gold" -fill white -opaque "$gold" -format '%[fx:round(mean * w * h)]' info:; }
shows_replay_corner() { [ "$(gold_count "$1" "$corner")" -gt 100 ]; }
shows_practice() { [ "$(gold_count "$1" "$practice_mark")" -gt 100 ] && [ "$(gold_count "$1" "$corner")" -eq 0 ]; }
# Paused, the pause's veils dim the PRACTICE mark with the rest of the battle.
# The pause's first line, "Return to game", in white.
white_count() { convert -extract "$2" "$1.ppm" -fill black +opaque white -fill white -opaque white -format '%[fx:round(mean * w * h)]' info:; }
pause_lines() { [ "$(white_count "$1" "$(menu_line_region 400 1 text)")" -gt 200 ]; }
paused_practice() { [ "$(gold_count "$1" "$corner")" -eq 0 ] && pause_lines "$1"; }
running_practice() { shows_practice "$1" && ! pause_lines "$1"; }

# The gold part's length, in pixels along the track.
played_length() { echo $(($(gold_count "$1" "$track") / (4 * pixel_scale))); }
# The gold part has grown by more than <pixels> since screenshot <before>.
played_on() { [ "$(played_length "$1")" -gt $(($(played_length "$2") + $3)) ]; }
# "REPLAY  paused" is another label than "REPLAY  x1": the corner's gold differs by more than 20 pixels.
label_changed() {
    local count
    convert -extract "$corner" "$1.ppm" -fill black +opaque "$gold" -fill white -opaque "$gold" "$1-label.ppm"
    convert -extract "$corner" "$2.ppm" -fill black +opaque "$gold" -fill white -opaque "$gold" "$2-label.ppm"
    count=$(compare -metric AE "$1-label.ppm" "$2-label.ppm" null: 2>&1) || true
    [[ "$count" =~ ^[0-9]+$ ]] && [ "$count" -gt 20 ]
}

start_game --replay watched.rec
await_screen watched "the recording was not shown with its REPLAY corner" shows_replay_corner watched
# Paused, the bar stands still: what moves it now is the seeking alone.
press p
await_screen paused_watch "P did not pause the watching" label_changed watched paused_watch
for _ in 1 2 3 4 5; do press Right; done
# 50 s of the battle's 180 s: more than a quarter of the track further.
await_screen sought "Right five times did not seek the time bar 50 s on" played_on sought paused_watch $((track_width / 4))
shows_replay_corner sought || fail "the time bar hid the REPLAY corner"

press t
await_screen taken_over "T did not give the player the paused battle marked PRACTICE" paused_practice taken_over
press p
await_screen playing "P did not play the practice battle on" running_practice playing
# A right click on a tile by the altar asks for its build bar: the HUD answers the player now.
opened=""
for tile in "12 12" "9 9" "12 9" "9 12" "13 10" "10 13"; do
    read -r tx ty <<<"$tile"
    snap before_bar
    # shellcheck disable=SC2046  # "x y"
    click_at $(tile_middle "$tx" "$ty") 3
    snap with_bar
    if (( $(differing before_bar with_bar "$(build_bar_region "$tx" "$ty")") > 2000 )); then
        opened=yes
        break
    fi
done
[ -n "$opened" ] || fail "no right click by the altar opened a build bar in the practice battle"

press Escape
await_screen paused_again "Escape did not pause the practice battle" paused_practice paused_again
click_line "$save_exit_line"  # "Leave practice"
main_menu() { has_white_title "$1" "$(title_region)"; }
await_screen menu "Leave practice did not lead to the main menu" main_menu menu
shows_practice menu && fail "the main menu still says PRACTICE"
click_line "$exit_line"
expect_exit

[ -e scores.cfg ] && fail "the practice battle entered the records: $(cat scores.cfg)"
[ -e save.cfg ] && fail "leaving the practice battle saved it"
[ -f replays/last-battle.rec ] || fail "the practice battle left no recording: $(ls -A replays 2>&1)"
grep -aqx practice replays/last-battle.rec || fail "the practice battle's recording is not marked practice"
head -c 22 replays/last-battle.rec | grep -q '^shorewatch-recording 5' || fail "the practice recording is not of format 5"
verify_status=0
env -u DISPLAY "$binary" --verify replays/last-battle.rec >verify.out 2>&1 || verify_status=$?
[ "$verify_status" -eq 0 ] || fail "--verify of the practice recording exited with $verify_status: $(cat verify.out)"
grep -q '^Match: ' verify.out || fail "--verify found no match: $(cat verify.out)"
echo "scrub.sh: ok ($(grep '^Played' verify.out))"
DRIVER
