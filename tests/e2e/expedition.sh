#!/usr/bin/env bash
# The expedition, with the real game on its own virtual display: "Mode:
# Expedition" on the new-game screen, "OK" opens the map, Enter plays the lit
# first island, and "Save & Exit" writes where its script stands. A crafted
# saved battle of island 1 with its last wave cleared is won at once on "Load
# Game": its three stars go to progress.cfg, and after "Continue" the map lights
# island 2. A crafted battle of island 2 in its third wave comes back there on
# "Load Game" and is saved there again. Then "Exit".
# Usage: expedition.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup expedition.sh "$@"

# The waves of island 1, as its script in the game's source has them: the
# lines of waves between the islands' "// 1" and "// 2" markers.
first_island_waves=$(awk '/^ *\/\/ 1$/ { on = 1; next } /^ *\/\/ 2$/ { on = 0 } on && /^ *\{[0-9.]+, \{\{/ { n++ } END { print n + 0 }' \
    "$root/src/sim/ExpeditionIslands.cpp")
export first_island_waves

e2e_drive 540 <<'DRIVER'
(( first_island_waves > 0 )) || fail "could not count island 1's waves in its script"

# The map's islands (hud/ExpeditionLayout.cpp): the foot of island 2 at 18.8 %
# of the width and 22 + 70 % x 38 % of the height, island 4's at 40.6 % and
# 22 + 59 % x 38 %; each picture 128 x 96 pixels, its foot 64 right of and
# below its corner.
map_island_region() {  # <share of the width in per mille> <share of the height in per mille>
    local x=$((screen_width * $1 / 1000)) y=$((screen_height * $2 / 1000))
    echo "128x96+$((x - 64))+$((y - 64))"
}
island2_region=$(map_island_region 188 $((220 + 700 * 380 / 1000)))
island4_region=$(map_island_region 406 $((220 + 590 * 380 / 1000)))

start_game
snap main
open_expedition_map

# Enter plays the lit island, the first; "Save & Exit" writes its place in the script.
press Return
await_screen island1 "Enter on the map did not start island 1" different_title map island1
press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit wrote no save.cfg" test -f save.cfg
grep -qx 'island:1' save.cfg || fail "the saved battle is not island 1: $(grep -E '^(island|wave):' save.cfg)"
grep -Eq '^element:[0-3]$' save.cfg || fail "no element line"
# The expedition's lines follow the element's.
grep -A5 -E '^element:' save.cfg | tail -n 5 | cut -d: -f1 | tr '\n' ' ' | grep -qx 'island wave tocome wavetimer elapsed ' ||
    fail "the expedition's lines do not follow the element's: $(tail -n 7 save.cfg | tr '\n' ' ')"
await_screen menu "Save & Exit did not lead back to the main menu" same_title main menu

# Island 1 with its last wave come and no monster left: the altar and trees of
# the saved island, five hearts. It is won as soon as it is loaded.
crafted() {  # <island> <wave> <to come>
    grep -E '^(#|map:|$)' save.cfg | sed '/^#Game Variables/,$d'
    grep -E '^e:[0-9]+ [0-9]+ (base|tree) ' save.cfg
    printf '\n#Game Variables\ntime:0\nhearts:5\ncrystals:1000\nmonsterskilled:40\ndifficulty:0\nelement:0\n'
    printf 'island:%d\nwave:%d\ntocome:%d\nwavetimer:0\nelapsed:300000\n' "$1" "$2" "$3"
}
crafted 1 "$first_island_waves" 0 >won.cfg
cp won.cfg save.cfg
click_line "$load_game_line"
# The first island's hints seen are kept there already; the win comes with the wipe to its end.
await "$screen_limit" "island 1's three stars did not reach progress.cfg" grep -Eqx 'island 1 3 [0-9]+' progress.cfg
grep -qx 'unlocked 2' progress.cfg || fail "island 2 is not open: $(cat progress.cfg)"
await_screen victory "the victory screen did not show" different_title menu victory

click_line "$confirm_line"
await_screen map_after "Continue did not lead to the map" different_title victory map_after
changed map map_after "$island2_region" 300 || fail "the map does not light island 2 after island 1 was won"
(( $(differing map map_after "$island4_region") < 50 )) || fail "island 4 changed on the map"
press Escape
await_screen new_game2 "Escape on the map did not go back to the new-game screen" same_title new_game new_game2
press Escape
await_screen menu2 "Escape did not go back to the main menu" same_title main menu2

# A battle of island 2 saved in its third wave, two monsters still to come, resumes there.
crafted 2 3 2 >resumed.cfg
cp resumed.cfg save.cfg
click_line "$load_game_line"
await_screen island2 "Load Game did not start island 2" different_title menu2 island2
press Escape
click_line "$save_exit_line"
await "$screen_limit" "Save & Exit did not write save.cfg again" bash -c '! cmp -s save.cfg resumed.cfg'
for line in island:2 wave:3 tocome:2; do
    grep -qx "$line" save.cfg || fail "the resumed battle lost '$line': $(grep -E '^(island|wave|tocome):' save.cfg | tr '\n' ' ')"
done
await_screen menu3 "Save & Exit did not lead back to the main menu" same_title main menu3
click_line "$exit_line"
expect_exit
echo "expedition.sh: ok (island 1 of $first_island_waves waves won, island 2 resumed in wave 3)"
DRIVER
