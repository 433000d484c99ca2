# Steps shared by the end-to-end drivers. They run on the virtual display, in
# the working folder; the game binary is the driver's first argument.
#
# No step sleeps for a fixed time. Whatever depends on the game waits, with a
# time limit, for the game to show it: a frame with the cursor at the pointer,
# a highlighted menu line, a screen without transition bars, a file, the end of
# the process. A slow run (the sanitized game on a loaded machine) only takes
# longer; it does not fail for being slow.
set -euo pipefail
binary=$1
game=

# Time limits in seconds: for one frame to show the latest input, for a screen
# change (about a second at any frame rate), and for the game to start or end.
frame_limit=30
screen_limit=60
start_limit=90

# Fails the run, keeping a last screenshot of what the screen showed.
fail() {
    echo "$e2e_name: FAIL: $*" >&2
    import -window root failure.png 2>/dev/null || true
    if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
    exit 1
}

game_running() { [ -n "$game" ] && kill -0 "$game" 2>/dev/null; }

milliseconds() { local now=${EPOCHREALTIME//[!0-9]/}; echo $((now / 1000)); }

# Repeats <check...> until it holds, for at most <seconds>; fails with <complaint>
# when it never does, and at once when the game has ended meanwhile. Set
# poll_pause to look less often during a long wait.
poll_pause=0
await() {
    local seconds=$1 complaint=$2
    shift 2
    local deadline=$(($(milliseconds) + seconds * 1000))
    local status
    while true; do
        status=0
        "$@" || status=$?
        [ "$status" -ne 0 ] || return 0
        [ "$status" -ne 127 ] || fail "no check named $1"
        # A check that allows for the game's end may have run just before it ended.
        if ! game_running; then
            "$@" && return 0
            fail "the game ended while waiting: $complaint"
        fi
        [ "$(milliseconds)" -lt "$deadline" ] || fail "$complaint (waited $seconds s)"
        [ "$poll_pause" = 0 ] || sleep "$poll_pause"
    done
}

# As await, but for a caller with another way to go on: returns 1 when <check...>
# never held within <seconds>.
holds_within() {
    local seconds=$1
    shift
    local deadline=$(($(milliseconds) + seconds * 1000))
    until "$@"; do
        [ "$(milliseconds)" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# Uncompressed screenshots: PNG compression would take most of the run's time.
shot() { import -window root "$1.ppm" || fail "could not take screenshot $1"; }
# Pixels that differ between two screenshots inside a region WxH+X+Y.
differing() {
    local count
    count=$(compare -metric AE -extract "$3" "$1.ppm" "$2.ppm" null: 2>&1) || true
    # ImageMagick writes a million and more as 1.0752e+06.
    [[ "$count" =~ ^[0-9]+(\.[0-9]+)?(e\+[0-9]+)?$ ]] || fail "could not compare $1 and $2 in $3: $count"
    awk "BEGIN { printf \"%d\n\", $count }"
}
# Whether region <region> differs between screenshots <a> and <b> by more than
# <pixels> (300 unless given).
changed() { [ "$(differing "$1" "$2" "$3")" -gt "${4:-300}" ]; }
# Parks the pointer, takes screenshot <name> and checks that <region> differs
# from screenshot <before> by more than <pixels>.
shows_change() { park; shot "$1"; changed "$2" "$1" "$3" "${4:-300}"; }
# The brightest value (0..1) of a screenshot inside a region.
brightest() { convert -extract "$2" "$1.ppm" -format '%[fx:maxima]' info:; }
has_white_title() { awk "BEGIN { exit !($(brightest "$1" "$2") > 0.9) }"; }
# How many pixels of exactly the colour <colour> the screen shows inside a region.
pixels_of_colour() {
    import -window root -crop "$1" ppm:- |
        convert ppm:- -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean * w * h)]' info:
}

# A screen change closes black bars from the window's sides over it, keeps it
# black a moment and opens them again: until it is over, the window's leftmost
# column is black. Every screen's backdrop shows there otherwise.
transition_shown() { awk "BEGIN { exit !($(brightest "$1" "1x${screen_height}+0+0") == 0) }"; }

# Takes screenshot <name> and checks that it shows a settled screen passing <check...>.
settled_screen_shows() {
    local name=$1
    shift
    shot "$name"
    ! transition_shown "$name" && "$@"
}

# Parks the pointer, then waits until screenshot <name> shows a settled screen
# that passes <check...>, or fails with <complaint>.
await_screen() {
    local name=$1 complaint=$2
    shift 2
    park
    await "$screen_limit" "$complaint" settled_screen_shows "$name" "$@"
}

# The game draws its cursor last, at the pointer, in every frame. A frame shows
# it at (x, y) when the outline's corner is at (x, y) and, four rows down, the
# outline is followed by the white fill; one pixel to either side, it is not.
# With a third argument, in that screenshot instead of on the screen.
cursor_shown_at() {
    local pixels
    if [ $# -eq 3 ]; then
        pixels=$(convert -extract "3x5+$1+$2" "$3.ppm" -depth 8 txt:-) || fail "could not look at the cursor in $3"
    else
        pixels=$(import -window root -crop "3x5+$1+$2" -depth 8 txt:-) || fail "could not look at the cursor"
    fi
    grep -q '^0,0: .*#1A1626' <<<"$pixels" && grep -q '^1,4: .*#1A1626' <<<"$pixels" &&
        grep -q '^2,4: .*#FFFFFF' <<<"$pixels"
}

pointer_x=0
pointer_y=0
# Right after the game ends, the display may refuse a new connection for a moment.
move_pointer() {
    xdotool mousemove "$1" "$2" || ! game_running || fail "could not move the pointer to ($1, $2)"
    pointer_x=$1
    pointer_y=$2
}

# Nudges the pointer one pixel right and waits for a frame that shows the
# cursor there. That frame was drawn after the nudge, so the game has read all
# earlier input by the next frame, with the pointer where it was or one pixel
# right of it. Moving on after the game has ended is fine: "Exit" ends it.
nudge() {
    move_pointer $((pointer_x + 1)) "$pointer_y"
    await "$frame_limit" "no frame showed the pointer at ($pointer_x, $pointer_y)" cursor_at_pointer_or_ended
}
cursor_at_pointer_or_ended() { ! game_running || cursor_shown_at "$pointer_x" "$pointer_y"; }

# Puts the pointer at (x, y) and waits until the game's step has seen it there:
# after two nudges, the second frame's step ran after the first frame showed the
# cursor, within one pixel of (x, y). The pointer ends one pixel left of (x, y).
point() {
    move_pointer $(($1 - 2)) "$2"
    nudge
    nudge
}

# The pointer rests off the island and off every menu line.
park_x=100
park_y=100
park() { point "$park_x" "$park_y"; }

# Clicks button 1 (left) or 3 (right) where the pointer is; once a frame has
# shown a nudge, the game is bound to read the click with the pointer there.
click() {
    xdotool click "$1"
    nudge
}
click_at() { point "$1" "$2"; click "$3"; }

# Clicks menu line <line> once it shows "> line <": the game has seen the pointer on it.
line_highlighted() { [ "$(pixels_of_colour "$(menu_line_region 1200 "$1" text)" "$highlight_colour")" -gt 20 ]; }
click_line() {
    # shellcheck disable=SC2046  # "x y"
    move_pointer $(menu_line "$1")
    await "$screen_limit" "menu line $1 did not highlight under the pointer" line_highlighted "$1"
    click 1
}

press() { xdotool key --window "$window" "$1"; }

# Photographs the screen as <name> once the game has drawn every input so far,
# the pointer parked: as park, with the second frame's cursor looked for in the
# screenshot itself.
snap() {
    move_pointer $((park_x - 2)) "$park_y"
    nudge
    move_pointer "$park_x" "$park_y"
    await "$frame_limit" "no frame showed the pointer parked" shot_with_cursor_at_pointer "$1"
}
shot_with_cursor_at_pointer() { shot "$1" && cursor_shown_at "$pointer_x" "$pointer_y" "$1"; }

# The game centres its window once it is shown; at the screen's size it then
# covers the screen, and window and screen pixels are the same.
window_covers_screen() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ')
    [ "$geometry" = "X=0 Y=0 WIDTH=$screen_width HEIGHT=$screen_height " ]
}

# Starts the game, with the arguments given, and waits for its window: sets
# $game and $window. A search ends with an X error when a window it looks at
# vanishes, as the game's short-lived helper windows do while it starts (more
# often in a game started right after another one ended), so it is repeated.
start_game() {
    "$binary" "$@" >game.out 2>game.err &
    game=$!
    window=
    poll_pause=0.1 await "$start_limit" "the game window did not appear" game_window_found
    await "$start_limit" "the window does not cover the screen" window_covers_screen
    xdotool windowfocus "$window" 2>/dev/null || true
    frame_limit=$start_limit park
}

game_window_found() {
    window=$(xdotool search --onlyvisible --name '^Shorewatch$' 2>/dev/null | head -n 1) && [ -n "$window" ]
}

# "Exit" has been chosen: the game must end by itself, with status 0.
expect_exit() {
    local deadline=$(($(milliseconds) + start_limit * 1000))
    while game_running; do
        [ "$(milliseconds)" -lt "$deadline" ] || fail "Exit did not end the game (waited $start_limit s)"
        sleep 0.05
    done
    local status=0
    wait "$game" || status=$?
    game=
    [ "$status" -eq 0 ] || sanitizer_tool_failed || fail "the game ended with status $status after Exit: $(cat game.err)"
}

# Under the sanitizers, the leak check runs once the game has ended; its own
# tracer now and then crashes while it stops the game's threads (many at once
# on a machine of many idle cores). That says nothing of the game: it is told,
# and a leak found, or any other report, still fails.
sanitizer_tool_failed() {
    grep -q 'LeakSanitizer has encountered a fatal error' game.err || return 1
    if grep -Eq 'detected memory leaks|ERROR: AddressSanitizer|runtime error:' game.err; then return 1; fi
    echo "note: the leak check's own tracer crashed at the game's exit; its run found nothing" >&2
}

# Whether the main menu's title region of screenshots <a> and <b> is the same, or
# differs as it does between the menu and another screen.
same_title() { [ "$(differing "$1" "$2" "$(title_region)")" -lt 50 ]; }
different_title() { [ "$(differing "$1" "$2" "$(title_region)")" -gt 300 ]; }

# From the main menu: "New Game", then "OK" for a fresh island on Easy. Leaves
# the screenshots "main" (the menu), "new_game" and "field" (the new game).
# "OK" is clicked once the new-game screen has settled: a click while its bars
# still open is kept for after them, and the screen shows, settled, once more
# before that change begins.
start_fresh_game() {
    snap main
    click_line "$new_game_line"
    await_screen new_game "New Game did not open the new-game screen" different_title main new_game
    click_line "$confirm_line"
    await_screen field "OK did not start a game" shows_new_battle field
}
shows_new_battle() { different_title main "$1" && different_title new_game "$1"; }

# From the main menu, photographed as "main": New Game, its mode's line turned
# to Expedition, then OK; leaves the map photographed as "map".
open_expedition_map() {
    local mode_line=3  # the new-game screen's "Mode:" line
    click_line "$new_game_line"
    await_screen new_game "New Game did not open the new-game screen" different_title main new_game
    click_line "$mode_line"
    await "$screen_limit" "a click did not change the mode's line" shows_change expedition_mode new_game \
        "$(menu_line_region 1200 "$mode_line")"
    click_line "$confirm_line"
    await_screen map "OK in Expedition did not open the map" different_title new_game map
}

# Island 1 from the map, saved at once; island 2 crafted from its ground,
# altar and trees, its first wave 20 s after the quiet start (kept as
# island2.cfg), and loaded; an ice turret bought next to the altar (tx, ty).
turret_on_island_two() {
    start_game
    snap main
    open_expedition_map
    press Return
    await_screen island1 "Enter on the map did not start island 1" different_title map island1
    press Escape
    click_line "$save_exit_line"
    await "$screen_limit" "Save & Exit wrote no save.cfg" test -f save.cfg
    await_screen menu "Save & Exit did not lead back to the main menu" same_title main menu
    {
        grep -E '^(#|map:|$)' save.cfg | sed '/^#Game Variables/,$d'
        grep -E '^e:[0-9]+ [0-9]+ (base|tree) ' save.cfg
        printf '\n#Game Variables\ntime:0\nhearts:5\ncrystals:1000\nmonsterskilled:0\ndifficulty:0\n'
        printf 'island:2\nwave:0\ntocome:0\nwavetimer:20000\nelapsed:0\nscripts:2\n'
    } >island2.cfg
    cp island2.cfg save.cfg
    click_line "$load_game_line"
    await_screen field "Load Game did not start island 2" different_title menu field
    buy_ice_turret_next_to_altar
}

# Buys an ice turret (100 crystals) on a corner of the centre block next to the
# altar: the block is never water, but a tree may stand on a corner, so the
# corners are tried until one opens a build bar. Monsters come 5 seconds after
# the start and a screenshot takes a second or more here, so the game is only
# photographed where it matters. Sets tx, ty, turret_crop (the tile's column)
# and leaves the screenshot "with_turret".
buy_ice_turret_next_to_altar() {
    local tile bought=""
    for tile in "12 12" "9 9" "12 9" "9 12"; do
        read -r tx ty <<<"$tile"
        # shellcheck disable=SC2046  # "x y"
        click_at $(tile_middle "$tx" "$ty") 3
        snap with_bar
        if (( $(differing field with_bar "$(build_bar_region "$tx" "$ty")") > 2000 )); then
            turret_crop=$(tile_column_region "$tx" "$ty")
            # shellcheck disable=SC2046  # "x y"
            click_at $(build_button 2 "$tx" "$ty") 1  # the ice turret's button
            snap with_turret
            bought=yes
            break
        fi
    done
    [ -n "$bought" ] || fail "no build bar opened on any tile next to the altar"
    local added
    added=$(differing field with_turret "$turret_crop")
    (( added > 200 )) || fail "no turret appeared on tile ($tx, $ty) (only $added pixels changed)"
}
