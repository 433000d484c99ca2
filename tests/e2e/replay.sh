#!/usr/bin/env bash
# Recorded battles with the real game: a whole game (New Game -> OK, nothing
# bought, the altar left to the monsters) leaves its recording in replays/
# under the new record's name and no journal; `--verify`, run from another
# folder without a display on a relative path, replays it to the score that
# scores.cfg holds and exits 0; a copy cut halfway through its frames exits 1
# and says it was cut short, and the original stays as it was; the records
# screen plays the record's game (Up to the record, Enter, then Escape back to
# the records); `--replay`
# opens the window on the watched battle with its REPLAY corner, F changes the
# label's speed, Escape leads to the main menu and "Exit" ends the game with
# status 0, having recorded nothing more.
#
# With SHOREWATCH_OTHER_BUILD set to the game built for another system (or a
# command that runs it, e.g. tests/windows/wine-game.sh), the recording must
# also verify there, to the same score.
# Usage: replay.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup replay.sh "$@"

# The fuzz corpus's fresh recording with a generator of all zeros, for the driver.
zeros="generator$(printf ' 0%.0s' $(seq 31))"
sed -E "s/^generator( -?[0-9]+){31}( [0-9]+ [0-9]+)\$/$zeros\2/" "$root/fuzz/corpus/recording/fresh" >"$work/zeros.rec"
grep -q "^$zeros [0-9]* [0-9]*\$" "$work/zeros.rec" || fail "could not craft the all-zero recording"

e2e_drive 540 <<'DRIVER'
# The REPLAY corner's label, "REPLAY  x1" and so on, in its gold, at the
# window's bottom left: 8 texture pixels in, its 16-pixel line 60 above the
# bottom, over the two lines of keys and the time bar.
gold='#FFDC5A'
corner="$((200 * pixel_scale))x$((20 * pixel_scale))+0+$((screen_height - 62 * pixel_scale))"
# The label's pixels in screenshot <name>, white on black, as the picture <name>-label.ppm.
label_mask() {
    convert -extract "$corner" "$1.ppm" -fill black +opaque "$gold" -fill white -opaque "$gold" "$1-label.ppm" ||
        fail "could not pick the label out of $1"
}
gold_pixels() { label_mask "$1" && convert "$1-label.ppm" -format '%[fx:round(mean * w * h)]' info:; }
shows_label() { [ "$(gold_pixels "$1")" -gt 100 ]; }
no_label() { [ "$(gold_pixels "$1")" -eq 0 ]; }
# Whether the label of screenshot <b> differs from that of <a> by more than 20 pixels.
label_changed() {
    local count
    label_mask "$2"
    count=$(compare -metric AE "$1-label.ppm" "$2-label.ppm" null: 2>&1) || true
    [[ "$count" =~ ^[0-9]+$ ]] || fail "could not compare the labels of $1 and $2: $count"
    [ "$count" -gt 20 ]
}

# The folder's recordings, one name a line.
recordings() { (cd replays && ls -A); }

# Runs `--verify <file>` with <binary> from folder <from>, without a display;
# sets $verify_status and $verify_output (line ends as Linux has them).
verify_with() {
    local binary=$1 from=$2 file=$3
    verify_status=0
    (cd "$from" && env -u DISPLAY "$binary" --verify "$file") >verify.out 2>verify.err || verify_status=$?
    verify_output=$(tr -d '\r' <verify.out)
}
# What `--verify` must say of the whole recording: the record's score and kills,
# replayed and claimed, and a match.
expect_match() {
    [ "$verify_status" -eq 0 ] || fail "$1: --verify exited with $verify_status: $verify_output $(cat verify.err)"
    grep -q "^Played [1-9][0-9]* frames of " <<<"$verify_output" || fail "$1: no frames played: $verify_output"
    grep -q "^Replayed: score $score, kills $kills, game time " <<<"$verify_output" ||
        fail "$1: the replay did not come to score $score, kills $kills: $verify_output"
    grep -q "^Claimed:  score $score, kills $kills, game time " <<<"$verify_output" ||
        fail "$1: the recording does not claim score $score, kills $kills: $verify_output"
    grep -q '^Match: ' <<<"$verify_output" || fail "$1: no match: $verify_output"
}

start_game
start_fresh_game  # the screenshots "main" (the menu) and "field" (the battle)
no_label field || fail "a battle of the player's own shows the REPLAY corner"

# The monsters come after the quiet start and strike the undefended altar until
# the hearts are gone; the record is written as the score screen opens.
score_screen() { [ -f scores.cfg ] && has_white_title score "$(title_region)"; }
poll_pause=1 await 200 "the lost game's score screen did not appear" settled_screen_shows score score_screen

mapfile -t lines < <(grep '^record:' scores.cfg)
[ "${#lines[@]}" -eq 1 ] || fail "scores.cfg holds ${#lines[@]} records, not 1"
date_pattern='20[0-9]{2}-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-5][0-9]Z'
# The island's code ends the line: ten letters without look-alikes.
[[ "${lines[0]}" =~ ^record:0\ ([0-9]+)\ ([0-9]+)\ [0-9]+\ -?[0-9]\ [0-9]+\ ($date_pattern)\ [2-9A-HJKMNP-Z]{10}$ ]] ||
    fail "the record of an Easy game is '${lines[0]}'"
score=${BASH_REMATCH[1]} kills=${BASH_REMATCH[2]} date=${BASH_REMATCH[3]}
name="0-${date//:/-}-$score.rec"
[ "$(recordings)" = "$name" ] || fail "replays/ holds '$(recordings)', not the record's $name alone"

# From the folder above, as a player would name the file from there.
folder=${PWD##*/}
checksum=$(sha256sum <"replays/$name")
verify_with "$binary" .. "$folder/replays/$name"
expect_match "the recording"
played=$(grep '^Played' <<<"$verify_output")

# A copy cut halfway through its frames: the text part ends with the line "frames".
frames_at=$(grep -abo -m 1 $'^frames$' "replays/$name" | cut -d: -f1) || fail "the recording has no frames line"
size=$(stat -c %s "replays/$name")
head -c $(((frames_at + 7 + size) / 2)) "replays/$name" >cut-short.rec
verify_with "$binary" . cut-short.rec
[ "$verify_status" -eq 1 ] || fail "a recording cut short: --verify exited with $verify_status: $verify_output"
grep -q '^The recording was cut short' <<<"$verify_output" || fail "a recording cut short was not told: $verify_output"
[ "$(sha256sum <"replays/$name")" = "$checksum" ] || fail "verifying changed the recording"

if [ -n "${SHOREWATCH_OTHER_BUILD:-}" ]; then
    verify_with "$(readlink -f "$SHOREWATCH_OTHER_BUILD")" .. "$folder/replays/$name"
    expect_match "the other build"
fi

click_line "$confirm_line"  # the score screen's OK
await_screen back "OK on the score screen did not lead back to the main menu" same_title main back

# The records screen plays the record's game: Up takes the keyboard from "Back"
# to the one record, Enter watches it, Escape comes back to the records.
press r
await_screen records "R did not open the records" different_title main records
press Up
press Return
await_screen watched_record "Enter on the record did not show its battle with the REPLAY corner" \
    shows_label watched_record
press Escape
# The records' title, above the table (whose marked row follows the keyboard).
records_title="800x$((screen_height / 5))+$((screen_width / 2 - 400))+$((screen_height / 10))"
back_in_records() { no_label records_again && [ "$(differing records records_again "$records_title")" -lt 50 ]; }
await_screen records_again "Escape did not lead from the watched record back to the records" back_in_records
press Escape
await_screen menu_again "Escape did not lead from the records to the main menu" same_title main menu_again
click_line "$exit_line"
expect_exit

# Watching: the battle's screen with the REPLAY corner, straight from the start.
start_game --replay "replays/$name"
await_screen watched "the recorded battle was not shown with its REPLAY corner" shows_label watched
press f
await_screen sped_up "F did not change the replay's speed" label_changed watched sped_up
shows_label sped_up || fail "the REPLAY corner went away with F"
press Escape
back_in_menu() { no_label menu && same_title main menu; }
await_screen menu "Escape did not lead from the replay to the main menu" back_in_menu
click_line "$exit_line"
expect_exit
[ "$(recordings)" = "$name" ] || fail "watching changed replays/: '$(recordings)'"
[ "$(sha256sum <"replays/$name")" = "$checksum" ] || fail "watching changed the recording"

# The fuzz corpus's fresh recording with a generator of all zeros, which once froze
# the game: --verify ends (a hang would meet the timeout) with status 1 and says why.
verify_status=0
timeout 30 env -u DISPLAY "$binary" --verify zeros.rec >verify.out 2>verify.err || verify_status=$?
[ "$verify_status" -eq 1 ] || fail "--verify on the all-zero generator exited with $verify_status"
grep -q 'damaged recording (line [0-9]*: generator)' verify.out || fail "--verify did not say why: $(cat verify.out)"
echo "replay.sh: ok (score $score, kills $kills, $size bytes; $played)"
DRIVER
