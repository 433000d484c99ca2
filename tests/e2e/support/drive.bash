# Steps shared by the end-to-end drivers. They run on the virtual display, in
# the working folder; the game binary is the driver's first argument.
set -uo pipefail
binary=$1

fail() {
    echo "$e2e_name: FAIL: $*" >&2
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null
    exit 1
}

# Starts the game and waits for its window: sets $game and $window.
start_game() {
    "$binary" >game.out 2>game.err &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Shorewatch$' | head -n 1)
    [ -n "$window" ] || fail "the game window did not appear: $(cat game.err)"
    xdotool windowfocus "$window" 2>/dev/null || true
    sleep 1
}

# A screen change closes and opens black bars in about a second.
settle() { sleep 1.6; }
point() { xdotool mousemove --window "$window" "$1" "$2"; sleep 0.25; }
# The pointer rests off the island and off every menu line.
park() { point 100 100; }
click_at() { point "$1" "$2"; xdotool click "$3"; }
# Menu lines are 32 pixels high; click a line by the top of its text.
click_line() { click_at 960 $(($1 + 16)) 1; }
press() { xdotool key --window "$window" "$1"; }

# Uncompressed screenshots: PNG compression would take most of the run's time.
shot() { import -window root "$1.ppm" || fail "could not take screenshot $1"; }
# Pixels that differ between two screenshots inside a region WxH+X+Y.
differing() { compare -metric AE -extract "$3" "$1.ppm" "$2.ppm" null: 2>&1 | cut -d' ' -f1; }
# The brightest value (0..1) of a screenshot inside a region.
brightest() { convert -extract "$2" "$1.ppm" -format '%[fx:maxima]' info:; }
has_white_title() { awk "BEGIN { exit !($(brightest "$1" "$2") > 0.9) }"; }

# "Exit" has been chosen: the game must end by itself, with status 0.
expect_exit() {
    for _ in $(seq 50); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "Exit did not end the game"
    local status=0
    wait "$game" || status=$?
    game=
    [ "$status" -eq 0 ] || fail "the game ended with status $status after Exit"
}
