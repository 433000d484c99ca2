#!/usr/bin/env bash
# The records with the real game on its own virtual display: a scores.cfg that
# cannot be read is kept aside as scores.cfg.unreadable when the game starts and
# the game runs on; a game loaded from a crafted save with one heart left and a
# slime next to the altar is lost at once, adds one line to scores.cfg, and the
# score screen shows its place; the records screen (key R) lists it and tells of
# the kept-aside file once; then "Exit".
# Usage: records.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup records.sh "$@"

# An island of plain ground within a ring of water, the altar on its 2 x 2
# tiles, and a slime right beside it; Normal, one heart left.
map=""
for x in $(seq 0 23); do
    for y in $(seq 0 23); do
        if ((x == 0 || y == 0 || x == 23 || y == 23)); then map+=5; else map+=0; fi
    done
done
cat >"$work/save.cfg" <<SAVE
#Map
map:$map

#Entities
e:10 10 base main_base 100 -11 25
e:10 11 base  100 0 0
e:11 10 base  100 0 0
e:11 11 base  100 0 0
e:9 10 slime slime_green 50 9 3

#Game Variables
time:0
hearts:1
crystals:1000
monsterskilled:0
difficulty:1
SAVE
printf 'these are no records\n' >"$work/scores.cfg"

e2e_drive 200 <<'DRIVER'
# Waits, with a time limit, until a check holds (the support's own await when it has one).
declare -F await >/dev/null || await() {
    local seconds=$1 complaint=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting: $complaint"
        ((SECONDS < deadline)) || fail "$complaint (waited $seconds s)"
        sleep 0.1
    done
}
declare -F pixels_of_colour >/dev/null || pixels_of_colour() {
    import -window root -crop "$1" ppm:- |
        convert ppm:- -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean * w * h)]' info:
}

# The trophy's gold: the trophy button, a place on the score screen, the
# newest record and the note about a kept-aside file.
gold='#E6BD4E'
trophy=40x40+1820+12
place_line=1920x40+0+684      # the line above "OK" (and above "Back")
newest_normal=640x20+640+420  # the first row of Normal on the records screen
gold_in() { [ "$(pixels_of_colour "$1" "$gold")" -gt "$2" ]; }
no_gold_in() { [ "$(pixels_of_colour "$1" "$gold")" -eq 0 ]; }
# Between screens the black bars cover the window's left edge.
settled() { [ "$(import -window root -crop 1x1080+0+0 ppm:- | convert ppm:- -format '%[fx:maxima]' info:)" != 0 ]; }
file_present() { [ -e "$1" ]; }
main_menu_shown() { settled && gold_in "$trophy" 50; }
# The record is written as the screen turns black; the place shows once it opens again.
score_screen_with_place() { [ -f scores.cfg ] && settled && gold_in "$place_line" 100; }

start_game
await 30 "the unreadable scores.cfg was not kept aside" file_present scores.cfg.unreadable
[ "$(cat scores.cfg.unreadable)" = "these are no records" ] || fail "scores.cfg.unreadable is not the old file"
[ ! -e scores.cfg ] || fail "a scores.cfg is there before any game ended"
park
await 30 "the main menu with its trophy did not show" main_menu_shown

click_at 960 504 1   # Load Game
await 60 "the lost game wrote no scores.cfg, or the score screen showed no place" score_screen_with_place
mapfile -t lines < <(grep '^record:' scores.cfg)
[ "${#lines[@]}" -eq 1 ] || fail "scores.cfg holds ${#lines[@]} records, not 1"
[[ "${lines[0]}" =~ ^record:1\ ([0-9]+)\ ([0-9]+)\ 0\ -1\ [0-9]+\ 20[0-9]{2}-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-5][0-9]Z$ ]] ||
    fail "the record is '${lines[0]}'"
# Normal: 33 * 4 * (2 kills + 0 crystals) / 40.
[ "${BASH_REMATCH[1]}" -eq $((33 * 4 * 2 * BASH_REMATCH[2] / 40)) ] || fail "the record's score does not follow its kills"
[ "$(cat scores.cfg.unreadable)" = "these are no records" ] || fail "scores.cfg.unreadable changed"
ls scores.cfg.tmp-* >/dev/null 2>&1 && fail "a temporary file was left behind"
ls scores.cfg.unreadable.* >/dev/null 2>&1 && fail "the old file was kept aside twice"

click_at 960 744 1   # OK
park
await 30 "OK did not lead back to the main menu" main_menu_shown

press r
park
await 30 "R did not open the records screen" gold_in "$newest_normal" 20
await 30 "the records screen did not settle" settled
gold_in "$place_line" 100 || fail "the records screen did not tell of the kept-aside file"

press Escape
park
await 30 "Escape did not lead back to the main menu" main_menu_shown
press r
park
await 30 "R did not open the records screen again" gold_in "$newest_normal" 20
await 30 "the records screen did not settle again" settled
no_gold_in "$place_line" || fail "the kept-aside file was told twice"

click_at 960 744 1   # Back
park
await 30 "Back did not lead to the main menu" main_menu_shown
click_at 960 648 1   # Exit
expect_exit
[ "$(grep -c '^record:' scores.cfg)" -eq 1 ] || fail "scores.cfg changed after the game"
echo "records.sh: ok (${lines[0]})"
DRIVER
