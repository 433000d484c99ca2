#!/usr/bin/env bash
# Island codes and the daily island with the real game. Without a display:
# --daily prints today's code (ten letters, the same twice), status 0; --island
# with a code that names no island, or without one, says why and ends with
# status 2. On a virtual display: `--island CODE` begins that island's game at
# once; saved with Save & Exit, save.cfg holds the code's island (its code:
# line, and the map), and a second start of the same code gives the same map.
# Then "Mode: Daily" twice: the first battle is the day's attempt, kept in
# daily.cfg as begun and, once left with Save & Exit, as saved with its
# recording in replays/, which verifies; the second is practice, and daily.cfg keeps the
# attempt as it was.
# Usage: codes.sh <shorewatch binary> <repository root>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/setup.bash"
e2e_setup codes.sh "$@"
cd "$work"

# --- Without a display ----------------------------------------------------------
status=0
env -u DISPLAY "$binary" --daily >daily.out 2>daily.err || status=$?
[ "$status" -eq 0 ] || fail "--daily ended with status $status: $(cat daily.err)"
code=$(cat daily.out)
[[ "$code" =~ ^[2-9A-HJKMNP-Z]{10}$ ]] || fail "--daily printed '$code', not a code of ten letters"
[ "$(env -u DISPLAY "$binary" --daily)" = "$code" ] || fail "--daily printed another code the second time"
for bad in "${code:0:9}0" "${code:0:9}" "not-a-code"; do
    status=0
    env -u DISPLAY "$binary" --island "$bad" >bad.out 2>bad.err || status=$?
    [ "$status" -eq 2 ] || fail "--island $bad ended with status $status"
    grep -q "^Not an island's code: $bad\$" bad.err || fail "--island $bad said: $(cat bad.err)"
done
status=0
env -u DISPLAY "$binary" --island >bad.out 2>bad.err || status=$?
[ "$status" -eq 2 ] || fail "--island without a code ended with status $status"
echo "$e2e_name: --daily prints $code; unreadable codes end with status 2"

# --- On a virtual display ---------------------------------------------------------
# A code of the game's own: today's daily island's, played as a code.
export island_code=$code
e2e_drive 600 <<'DRIVER'
# Starts the game on the code, waits for its battle, and saves it with Save &
# Exit; leaves save.cfg as <name>.cfg.
play_code_and_save() {
    rm -f save.cfg replays/battle.journal
    start_game --island "$island_code"
    # The battle's recording begins as the wipe opens on it.
    await_screen "$1-start" "--island did not open on the code's battle" test -f replays/battle.journal
    press Escape
    click_line "$save_exit_line"
    await "$screen_limit" "Save & Exit wrote no save.cfg" test -f save.cfg
    cp save.cfg "$1.cfg"
    await_screen "$1-menu" "Save & Exit did not lead back to the main menu" has_white_title "$1-menu" "$(title_region)"
    click_line "$exit_line"
    expect_exit
}
play_code_and_save first
play_code_and_save second
grep -q "^code:$island_code " first.cfg || fail "save.cfg has no code: line of $island_code: $(grep code: first.cfg)"
[ "$(grep '^map:' first.cfg)" = "$(grep '^map:' second.cfg)" ] || fail "two starts of $island_code made two islands"
grep -q '^map:[0-6]\{576\}$' first.cfg || fail "no map line"
echo "$e2e_name: --island $island_code twice gave the same island"

# "Mode: Daily" on the new-game screen, <clicks> on its mode line away: the
# modes go Classic, Expedition, Daily, and the screen keeps the last one chosen.
start_daily() {
    click_line "$new_game_line"
    await_screen "$1-new" "New Game did not open the new-game screen" different_title "$1-menu" "$1-new"
    for _ in $(seq "$2"); do
        click_line 3
        park
    done
    snap "$1-daily"
    click_line "$confirm_line"
    await_screen "$1-field" "OK did not start the daily island" different_title "$1-daily" "$1-field"
}
rm -f save.cfg daily.cfg
start_game
snap a-menu
start_daily a 2
grep -Eq "^day [0-9]{8} $island_code begun " daily.cfg || fail "the first daily battle is not kept as begun: $(cat daily.cfg)"
press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit wrote no save.cfg" test -f save.cfg
await "$screen_limit" "daily.cfg does not keep the attempt as saved" grep -Eq "^day [0-9]{8} $island_code saved [0-9]+ [0-9]+ [0-9]+ [0-5] daily-[0-9]{8}\.rec\$" daily.cfg
recording=$(sed -n 's/.* \(daily-[0-9]*\.rec\)$/\1/p' daily.cfg)
await "$screen_limit" "the attempt's recording is not in replays/" test -f "replays/$recording"
# It plays again to what it claims, a shared game of the day's code.
env -u DISPLAY "$binary" --verify "replays/$recording" >verify.out 2>&1 || fail "the attempt's recording does not verify: $(cat verify.out)"
grep -qx "Island: $island_code, a shared game" verify.out || fail "--verify does not name the day's code: $(cat verify.out)"
cp daily.cfg attempt.cfg
snap b-menu
start_daily b 3
# The second is practice: daily.cfg keeps the attempt as it was.
press Escape
click_line "$save_exit_line"
await_screen b-back "Save & Exit did not lead back to the main menu" same_title a-menu b-back
cmp -s daily.cfg attempt.cfg || fail "the practice changed daily.cfg: $(cat daily.cfg)"
awk '/^code:/ { exit !($NF >= 0 && $(NF-2) == 1) }' save.cfg || fail "the practice's save.cfg is not marked practice: $(grep code: save.cfg)"
click_line "$exit_line"
expect_exit
echo "$e2e_name: the day's attempt is kept, the second battle is practice"
DRIVER
