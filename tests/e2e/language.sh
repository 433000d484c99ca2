#!/usr/bin/env bash
# The game in the player's language, with the real game: started with LANGUAGE
# set as a system sets it, it shows the main menu, the options, the new-game
# screen and a battle's HUD (the keys panel by the speed button) in German,
# then in Russian, each different from the same screen in English and from the
# other language, and its lines are clicked where they stand in English.
# With SHOREWATCH_SHOTS set to a folder, the screenshots are kept there as PNGs.
# Usage: language.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup language.sh "$@"
if [ -n "${SHOREWATCH_SHOTS:-}" ]; then
    mkdir -p "$SHOREWATCH_SHOTS"
    SHOREWATCH_SHOTS=$(readlink -f "$SHOREWATCH_SHOTS")
    export SHOREWATCH_SHOTS
fi

e2e_drive 480 <<'DRIVER'
menu_area=$(menu_region)
speed_button=80x44+192+16   # right of the crystal count
panel_area=1000x112+0+968   # the keys panel the speed button opens, in the bottom left corner
shows_main_menu() { shot now && has_white_title now "$(title_region)"; }
# The panel covers a corner that showed the island and the sea.
panel_shown() { shot "panel_$1" && changed "field_$1" "panel_$1" "$panel_area" 5000; }
differs() { [ "$(differing "$1" "$2" "$3")" -gt 500 ]; }
keep() { [ -z "${SHOREWATCH_SHOTS:-}" ] || convert "$1.ppm" "$SHOREWATCH_SHOTS/$1.png"; }

# One game in language $1 ("" for the system's English): photographs menu_$1,
# options_$1, new_game_$1, panel_$1 and pause_$1, and checks each against the
# English one and, for Russian, the German one.
tour() {
    local language=$1 against=("${@:2}")
    LANGUAGE=$language start_game
    await 60 "no main menu in '$language'" shows_main_menu
    snap "menu_$language"
    press o
    await_screen "options_$language" "O did not open the options in '$language'" different_title "menu_$language" "options_$language"
    press Escape
    await_screen "back_$language" "Escape did not leave the options" same_title "menu_$language" "back_$language"
    click_line "$new_game_line"
    await_screen "new_game_$language" "the new-game line did not open its screen in '$language'" \
        different_title "menu_$language" "new_game_$language"
    click_line "$confirm_line"
    await_screen "field_$language" "OK did not start a battle in '$language'" different_title "new_game_$language" "field_$language"
    # shellcheck disable=SC2046  # "x y"
    point 232 38
    await 30 "the speed button did not open the keys panel in '$language'" panel_shown "$language"
    press p
    await_screen "pause_$language" "P did not pause in '$language'" different_title "field_$language" "pause_$language"
    local screen other
    for other in "${against[@]}"; do
        for screen in menu options new_game; do
            differs "${screen}_$language" "${screen}_$other" "$menu_area" ||
                fail "the $screen screen in '$language' looks as in '$other'"
        done
        differs "panel_$language" "panel_$other" "$panel_area" ||
            fail "the keys panel in '$language' looks as in '$other'"
    done
    for screen in menu options new_game panel pause; do keep "${screen}_$language"; done
    click_line "$save_exit_line"
    await 60 "Save & Exit did not lead back to the main menu" shows_main_menu
    click_line "$exit_line"
    expect_exit
}

tour en
tour de en
tour ru en de
echo "language.sh: the menus, the options, the new-game screen and the HUD showed in German and in Russian"
DRIVER
