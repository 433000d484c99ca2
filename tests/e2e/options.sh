#!/usr/bin/env bash
# The options screen with the real game: F11 and Alt+Enter switch to full
# screen and back, game.cfg keeping it; O on the main menu opens it through
# the wipe; clicks on its size row step the 1920 x 1080 window round the common
# sizes to 1280 x 720. Each step makes the window anew at once, without a
# restart, and rewrites game.cfg; so do clicks on the Play rows and on the
# language row, which shows the game in German from then on. "Back" leads to
# the main menu, laid out for the new window, whose "Exit" ends the game with status 0.
# Usage: options.sh <shorewatch binary> <repository root>
# With SHOREWATCH_SCREENSHOTS=<folder> the options screen is kept there as options.png.
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup options.sh "$@"
shots=${SHOREWATCH_SCREENSHOTS:-}
[ -z "$shots" ] || shots=$(readlink -f "$shots")
echo "shots=$shots" >"$work/shots.env"

e2e_drive 150 <<'DRIVER'
source shots.env
# The game's window, found again after it was made anew; true once it has the size WxH.
window_is() {
    local found
    found=$(xdotool search --onlyvisible --name '^Shorewatch$' 2>/dev/null | tail -n 1) || return 1
    [ -n "$found" ] || return 1
    [ "$(xdotool getwindowgeometry "$found" | sed -n 's/ *Geometry: //p')" = "$1" ] || return 1
    window=$found
}
# Where the window's top left corner is on the screen: the game centres a
# window smaller than the screen, and the pointer moves in screen pixels.
window_origin() {
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=')"
    wx=$X
    wy=$Y
}
wx=0
wy=0

title=800x64+560+380
rows=1000x400+460+390

start_game
menu_shown() { park; shot main; has_white_title main "$title"; }
await 10 "no white title on the main menu" menu_shown

# F11 goes full screen on the main menu, Alt+Enter back to a window; each time
# the window is made anew and game.cfg keeps the choice.
press F11
await 10 "F11 did not write fullscreenMode=true" grep -qx 'fullscreenMode=true' game.cfg
await 10 "F11 left no window of the screen's size" window_is 1920x1080
press alt+Return
await 10 "Alt+Enter did not write fullscreenMode=false" grep -qx 'fullscreenMode=false' game.cfg
await 10 "Alt+Enter left no 1920x1080 window" window_is 1920x1080
kill -0 "$game" 2>/dev/null || fail "the game ended on a change of full screen"
await 10 "no white title on the main menu in the window again" menu_shown

press o
await 10 "O did not open the options" shows_change options main "$rows" 2000
settled() { park; shot options; park; shot options_again; [ "$(differing options options_again "$rows")" -lt 50 ]; }
await 10 "the options screen did not settle" settled
has_white_title options 900x80+510+290 || fail "no white OPTIONS title"
[ -z "$shots" ] || convert options.ppm "$shots/options.png"

# A click on the size row steps to the next size, round and round: from
# 1920 x 1080, the largest, to 800 x 600, 1024 x 768 and 1280 x 720. The row is
# two lines above the window's centre; the window is laid out at scale 2 (lines
# 48 pixels apart, 32 high) and at 800 x 600 and 1024 x 768 at scale 1 (12 apart, 8 high).
for step in "960 460 800x600" "400 280 1024x768" "512 364 1280x720"; do
    read -r x y size <<< "$step"
    click_at $((wx + x)) $((wy + y)) 1
    await 10 "a click on the size row did not make a $size window" window_is "$size"
    window_origin
done
kill -0 "$game" 2>/dev/null || fail "the game is no longer running"
grep -qx 'width=1280' game.cfg || fail "game.cfg does not say width=1280: $(cat game.cfg)"
grep -qx 'height=720' game.cfg || fail "game.cfg does not say height=720"
grep -qx 'fullscreenMode=false' game.cfg || fail "game.cfg no longer asks for a window"
grep -qx 'frameLimit=240' game.cfg || fail "game.cfg lacks the frame cap"
grep -qx 'scale=auto' game.cfg || fail "game.cfg lacks the pixel scale"
ls game.cfg.tmp-* >/dev/null 2>&1 && fail "a temporary file was left behind"

# The Play rows, four and five lines of 27 pixels below the window's centre
# (640, 360) at scale 1.5: a click turns the health bars off, another sets games to start at x2.
click_at $((wx + 640)) $((wy + 360 + 4 * 27 + 9)) 1
await 10 "a click on the health bars row did not write healthBars=0" grep -qx 'healthBars=0' game.cfg
click_at $((wx + 640)) $((wy + 360 + 5 * 27 + 9)) 1
await 10 "a click on the start speed row did not write startSpeed=2" grep -qx 'startSpeed=2' game.cfg
grep -qx 'width=1280' game.cfg || fail "the play rows lost the window's size"

# The element marks row, six lines below the centre: a click sets them to Always.
click_at $((wx + 640)) $((wy + 360 + 6 * 27 + 9)) 1
await 10 "a click on the element marks row did not write elementMarks=always" grep -qx 'elementMarks=always' game.cfg

# The language row, seven lines below the centre: a click shows the game in
# German at once and keeps the choice.
click_at $((wx + 640)) $((wy + 360 + 7 * 27 + 9)) 1
await 10 "a click on the language row did not write language=de" grep -qx 'language=de' game.cfg

# "Back", nine lines below the centre (under "Language" and "Controls"), leads
# to the main menu, laid out for 1280 x 720: "Exit" is two lines below the centre.
click_at $((wx + 640)) $((wy + 360 + 9 * 27 + 9)) 1
small_menu() { point $((wx + 100)) $((wy + 100)); shot small; has_white_title small "600x30+$((wx + 340))+$((wy + 275))"; }
await 10 "Back did not lead to the main menu in the small window" small_menu
# The click waits for "> Exit <": on a loaded machine the menu's lines may
# still be on their way when its title already shows.
point $((wx + 640)) $((wy + 360 + 2 * 27 + 9))
exit_marked() { [ "$(pixels_of_colour "400x27+$((wx + 440))+$((wy + 360 + 2 * 27))" "$highlight_colour")" -gt 20 ]; }
await 10 "Exit did not highlight under the pointer" exit_marked
click 1
expect_exit
echo "options.sh: ok (F11 and Alt+Enter switched full screen, the window went to 1280x720, the play rows and the language changed, and game.cfg followed)"
DRIVER
