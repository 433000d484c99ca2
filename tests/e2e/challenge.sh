#!/usr/bin/env bash
# A won island's heroic challenge, started from the map with the real game on
# its own virtual display. progress.cfg holds island 1 won (as a game before
# the challenges wrote it). "Mode: Expedition" and "OK" open the map on island
# 2, the lit one; Left walks to island 1, Down chooses its heroic challenge,
# whose rule the map then states under the islands, and Enter starts it.
# "Save & Exit" writes the battle with its challenge line; "Load Game" resumes
# it heroic, saved again so. Then "Exit".
# Usage: challenge.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup challenge.sh "$@"

printf 'shorewatch-progress 1\nunlocked 2\nisland 1 3 400000\n' >"$work/progress.cfg"

e2e_drive 300 <<'DRIVER'
# The map's lines under the islands (hud/ExpeditionLayout.h, nameLine and storyLine): the focused
# island's name, then its story, or what its challenge asks.
name_line=5 story_line=6

start_game
snap main
open_expedition_map

press Left
await "$screen_limit" "Left did not walk the map to island 1" shows_change island1 map \
    "$(menu_line_region 1600 "$name_line")"
press Down
await "$screen_limit" "Down on the won island did not state its heroic challenge" shows_change heroic island1 \
    "$(menu_line_region 1600 "$story_line")"
press Return
await_screen battle "Enter on the heroic challenge did not start the island" different_title map battle

press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit wrote no save.cfg" test -f save.cfg
grep -qx 'island:1' save.cfg || fail "the saved battle is not island 1: $(grep -E '^(island|wave):' save.cfg)"
grep -qx 'challenge:heroic' save.cfg || fail "the saved battle is not heroic: $(grep -E '^challenge:' save.cfg || true)"
await_screen menu "Save & Exit did not lead back to the main menu" same_title main menu

cp save.cfg first-save.cfg
click_line "$load_game_line"
await_screen resumed "Load Game did not resume the heroic island" different_title menu resumed
press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit did not write save.cfg again" bash -c '! cmp -s save.cfg first-save.cfg'
grep -qx 'challenge:heroic' save.cfg || fail "the resumed battle is no longer heroic"
await_screen menu2 "Save & Exit did not lead back to the main menu" same_title main menu2
grep -qx 'island 1 3 400000' progress.cfg || fail "progress.cfg lost island 1: $(cat progress.cfg)"
click_line "$exit_line"
expect_exit
echo "challenge.sh: ok (island 1's heroic challenge started from the map, saved and resumed heroic)"
DRIVER
