#!/usr/bin/env bash
# Save & Exit, then Load Game, with the real game on its own virtual display:
# start a new game, buy an ice turret next to the altar, save, check save.cfg,
# load it from the main menu and see the turret again, then leave with "Exit".
# Usage: save.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup save.sh "$@"

e2e_drive 540 <<'DRIVER'
start_game
start_fresh_game
buy_ice_turret_next_to_altar

# Pause and "Save & Exit".
press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit wrote no save.cfg" test -f save.cfg
cp save.cfg saved.cfg

mapfile -t lines < save.cfg
[[ "${lines[0]}" == "#Map" ]] || fail "first line is '${lines[0]}'"
[[ "${lines[1]}" =~ ^map:[0-6]{576}$ ]] || fail "no map line of 576 digits: '${lines[1]:0:40}...'"
[[ "${lines[2]}" == "" && "${lines[3]}" == "#Entities" ]] || fail "no #Entities header"
# Monsters may have come and struck a little by now: health is checked loosely.
grep -Eqx 'e:10 10 base main_base [0-9]+ -11 25' save.cfg || fail "altar part (10, 10) missing"
for part in "10 11" "11 10" "11 11"; do
    grep -Eqx "e:$part base  [0-9]+ 0 0" save.cfg || fail "altar part ($part) missing"
done
grep -Eqx "e:$tx $ty turret turret_ice (10|[1-9]) 7 8" save.cfg || fail "the ice turret's line is missing"
[[ $(grep -c ' turret ' save.cfg) -eq 1 ]] || fail "more than one turret saved"
grep -Eqx 'time:[0-9]+' save.cfg || fail "no whole-second time line"
kills=$(sed -n 's/^monsterskilled:\([0-9][0-9]*\)$/\1/p' save.cfg)
[[ -n "$kills" ]] || fail "no kill count"
# 1000 at the start, 100 for the ice turret, 5 for every monster killed.
grep -qx "crystals:$((900 + 5 * kills))" save.cfg || fail "crystals should be $((900 + 5 * kills)): $(grep crystals: save.cfg)"
grep -Eqx 'hearts:[1-5]' save.cfg || fail "hearts out of range: $(grep hearts: save.cfg)"
grep -qx 'difficulty:0' save.cfg || fail "difficulty should be Easy (0)"
grep -Eq '^#Game Variables$' save.cfg || fail "no #Game Variables header"
[[ "$(tail -c 1 save.cfg | od -An -c | tr -d ' ')" == '\n' ]] || fail "save.cfg does not end with a line end"
ls save.cfg.tmp-* >/dev/null 2>&1 && fail "a temporary file was left behind"

# Back in the main menu: the play field is gone.
await_screen menu "Save & Exit did not lead back to the main menu" same_title main menu
in_menu=$(differing with_turret menu "$turret_crop")
(( in_menu > 200 )) || fail "the main menu still shows the turret"

click_line "$load_game_line"
await_screen loaded "Load Game did not leave the main menu" different_title main loaded
to_saved=$(differing with_turret loaded "$turret_crop")
to_empty=$(differing field loaded "$turret_crop")
(( to_saved < to_empty )) || fail "after Load Game the tile looks like it has no turret ($to_saved vs $to_empty)"
cmp -s save.cfg saved.cfg || fail "loading changed save.cfg"

# Escape pauses; "Save & Exit" goes to the main menu, whose "Exit" ends the game with status 0.
press Escape
click_line "$save_exit_line"
await_screen menu2 "the second Save & Exit did not lead back to the main menu" same_title main menu2
click_line "$exit_line"
expect_exit
echo "save.sh: ok (turret on ($tx, $ty), $to_saved vs $to_empty differing pixels)"
DRIVER
