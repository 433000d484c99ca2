#!/usr/bin/env bash
# The battle report with the real game: a whole game (New Game -> OK, nothing
# bought, the altar left to the monsters) to its score screen; "Report" there
# opens the report's screen, whose map of the island shows in red the shore
# tiles the altar's strikers came from; `--report` of the record's recording,
# run without a display, prints JSON whose kills are the record's and whose
# shores are the red tiles on the screen, and no other edge tile is red;
# Escape leads back to the score screen. From the records (R on the main menu)
# R on the record opens its report again, Escape leads back to the records, and
# "Exit" ends the game with status 0. `--report` of a file that is no recording
# ends with status 1 and a line on the error stream.
# Usage: report.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup report.sh "$@"

e2e_drive 540 <<'DRIVER'
# The report screen at 1920 x 1080, as hud/ReportScreen.cpp lays it out: its
# island's map has half tiles of 14 pixels, tile (0, 0)'s top corner at (1421, 104).
map_half_tile=14 map_origin_x=1421 map_origin_y=104
# The middle of tile (x, y)'s diamond on the report's map.
map_tile_middle() {
    echo $((map_half_tile * ($1 - $2) + map_origin_x)) $((map_half_tile * ($1 + $2) / 2 + map_origin_y + map_half_tile / 2))
}
# Whether tile (x, y) of screenshot <name>'s map is the report's red: much red, little green and blue.
map_tile_red() {
    local x y rgb
    read -r x y <<<"$(map_tile_middle "$2" "$3")"
    rgb=$(convert "$1.ppm" -format "%[fx:round(255*p{$x,$y}.r)] %[fx:round(255*p{$x,$y}.g)] %[fx:round(255*p{$x,$y}.b)]" info:)
    read -r r g b <<<"$rgb"
    [ "$r" -gt 70 ] && [ "$g" -lt 40 ] && [ "$b" -lt 40 ]
}

start_game
start_fresh_game
score_screen() { [ -f scores.cfg ] && has_white_title score "$(title_region)"; }
poll_pause=1 await 200 "the lost game's score screen did not appear" settled_screen_shows score score_screen

mapfile -t lines < <(grep '^record:' scores.cfg)
[ "${#lines[@]}" -eq 1 ] || fail "scores.cfg holds ${#lines[@]} records, not 1"
date_pattern='20[0-9]{2}-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-5][0-9]Z'
# The island's code ends the line: ten letters without look-alikes.
[[ "${lines[0]}" =~ ^record:0\ ([0-9]+)\ ([0-9]+)\ [0-9]+\ (-?[0-9])\ [0-9]+\ ($date_pattern)\ [2-9A-HJKMNP-Z]{10}$ ]] ||
    fail "the record of an Easy game is '${lines[0]}'"
score=${BASH_REMATCH[1]} kills=${BASH_REMATCH[2]} element=${BASH_REMATCH[3]} date=${BASH_REMATCH[4]}
# The score screen's "Report" stands under "Retry", a line lower when the game's element is named.
report_line=6
[ "$element" = -1 ] || report_line=7
name="0-${date//:/-}-$score.rec"
[ -f "replays/$name" ] || fail "no recording replays/$name"

# --report of the record's recording, without a display: JSON, status 0.
status=0
env -u DISPLAY "$binary" --report "replays/$name" >report.json 2>report.err || status=$?
[ "$status" -eq 0 ] || fail "--report exited with $status: $(cat report.err)"
python3 - "$kills" <<'PY' >report.facts || fail "--report printed no report: $(head -c 300 report.json)"
import json, sys
report = json.load(open("report.json"))
kills = int(sys.argv[1])
assert report["kills"]["total"] == kills, (report["kills"], kills)
assert sum(foe["spawned"] for foe in report["foes"]) == sum(
    foe["killed"] + foe["reachedAltar"] + foe["left"] for foe in report["foes"])
# The last heart gone; two blows in the battle's last turn leave it at -1.
assert len(report["series"]) >= 2 and report["series"][-1]["hearts"] <= 0, report["series"][-1]
assert report["heartsLost"]["costliest"]["hearts"] >= 1
for shore in report["altarShores"]:
    print("shore", *shore["tile"])
for spawn in report["spawns"]:
    print("spawn", *spawn["tile"])
PY
mapfile -t shores < <(sed -n 's/^shore //p' report.facts)
[ "${#shores[@]}" -ge 1 ] || fail "the report names no shore of the altar's strikers"

click_line "$report_line"
report_shown() { different_title score "$1" && map_tile_red "$1" ${shores[0]}; }
await_screen report "Report did not open the report's screen with its map" report_shown report
for tile in "${shores[@]}"; do
    # shellcheck disable=SC2086  # "x y"
    map_tile_red report $tile || fail "the shore tile ($tile) of --report is not red on the report's map"
done
# Every other tile a monster came ashore on is not red.
while read -r x y; do
    printf '%s\n' "${shores[@]}" | grep -qx "$x $y" && continue
    map_tile_red report "$x" "$y" && fail "tile ($x, $y), where no striker of the altar came ashore, is red"
done < <(sed -n 's/^spawn //p' report.facts | sort -u)
echo "report.sh: the report's screen and --report agree on the ${#shores[@]} shores of the altar's strikers"

press Escape
await_screen score_again "Escape did not lead from the report back to the score screen" same_title score score_again
click_line "$confirm_line"
await_screen back "OK on the score screen did not lead back to the main menu" same_title main back

# The records: R opens them, Up marks the record, R shows its report, Escape leads back.
press r
await_screen records "R did not open the records" different_title main records
press Up
press r
await_screen record_report "R on the record did not show its report" map_tile_red record_report ${shores[0]}
press Escape
records_title="800x$((screen_height / 5))+$((screen_width / 2 - 400))+$((screen_height / 10))"
back_in_records() { [ "$(differing records records_again "$records_title")" -lt 50 ]; }
await_screen records_again "Escape did not lead from the record's report back to the records" back_in_records
press Escape
await_screen menu_again "Escape did not lead from the records to the main menu" same_title main menu_again
click_line "$exit_line"
expect_exit

# A file that is no recording: status 1, a line on the error stream, nothing on standard output.
printf 'not a recording\n' >broken.rec
status=0
env -u DISPLAY "$binary" --report broken.rec >broken.out 2>broken.err || status=$?
[ "$status" -eq 1 ] || fail "--report of a broken file exited with $status"
[ ! -s broken.out ] || fail "--report of a broken file printed: $(cat broken.out)"
grep -q '^Cannot read the recording .*broken.rec: ' broken.err || fail "--report of a broken file said: $(cat broken.err)"
echo "report.sh: the report of a played battle, on the screen and as JSON"
DRIVER
