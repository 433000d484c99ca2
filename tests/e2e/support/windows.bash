# Window steps for drivers that start the game many times or see it end at
# start-up. Prepend this file to a driver given to e2e_drive; it uses fail,
# $binary and the $game/$window names of drive.bash.
#
# xdotool's search ends with an X error (BadWindow) when a window vanishes
# while it looks at it, and the game makes short-lived windows of its own while
# it starts (SFML's helper windows for its graphics contexts), so a single
# `xdotool search --sync` now and then returns nothing although the game's
# window then appears. These steps poll instead, until the condition holds or
# the time is up. (Meant for drive.bash's start_game too.)

# Polls for a visible window whose name matches $1 for up to $2 seconds; prints its id.
find_window() {
    local found
    for _ in $(seq $(($2 * 10))); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# As find_window, but gives up as soon as the game has ended.
find_window_while_running() {
    local found
    for _ in $(seq $(($2 * 10))); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Waits until no window is named $1 (a search that ends in an X error does not count).
windows_gone() {
    local found
    for _ in $(seq 200); do
        if found=$(xdotool search --name "$1" 2>&1); then :; elif [ -z "$found" ]; then return 0; fi
        sleep 0.05
    done
    fail "windows named $1 stayed after the game ended"
}

# Waits up to $1 seconds until the main menu's white title is drawn (screenshot "menu_ready").
# A screenshot takes a while itself: the next one follows at once.
menu_shown() {
    local deadline=$((SECONDS + $1))
    while [ "$SECONDS" -le "$deadline" ]; do
        shot menu_ready
        has_white_title menu_ready "1200x140+360+350" && return 0
    done
    fail "the main menu did not show"
}

# start_game, polling for the window and then for the main menu: sets $game and $window.
# Right after a game has ended, the virtual display now and then refuses the
# next one's connection ("Failed to open X11 display"): such a start is tried
# again, twice at most.
launch_game() {
    windows_gone '^Shorewatch$'
    local attempt
    for attempt in 1 2 3; do
        "$binary" >game.out 2>game.err &
        game=$!
        window=$(find_window_while_running '^Shorewatch$' 30) && break
        wait "$game" 2>/dev/null || true
        grep -q 'Failed to open X11 display' game.err || fail "the game window did not appear: $(cat game.err)"
        echo "$e2e_name: start $attempt found no display, tried again" >&2
    done
    [ -n "$window" ] || fail "the game window did not appear: $(cat game.err)"
    xdotool windowfocus "$window" 2>/dev/null || true
    menu_shown 30
}

# Chooses the menu line at ($1, $2) that ends the game ("Exit") and checks the
# end with expect_exit. A click that comes before the game has drawn a frame
# with the pointer on the line is lost (the game reads the pointer once a frame),
# so the click is repeated while the game still runs, at most five times, 3 s
# apart. A game that does not end then is shown with its threads' stacks.
exit_by_menu() {
    local tries
    for tries in 1 2 3 4 5; do
        click_at "$1" "$2" 1
        for _ in $(seq 150); do
            kill -0 "$game" 2>/dev/null || break 2
            sleep 0.02
        done
    done
    [ "$tries" -gt 1 ] && echo "$e2e_name: the game took click $tries on the exit line" >&2
    if kill -0 "$game" 2>/dev/null && command -v gdb >/dev/null; then
        gdb -p "$game" -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^(Thread|#)' | head -n 200 >&2
    fi
    expect_exit
}
