# Choosing "Exit" on the main menu of a game on a 1920 x 1080 screen, for the
# scripts that start the installed game. Source it; `exit_marked` is true once
# a frame has marked "Exit" under the pointer.
# The main menu's lines stand every 48 pixels from 444 at 1920 x 1080; "Exit" is the fifth.
# A click before the menu is laid out for the screen may land on another line ("How to
# play", whose box then waits for the player), so the pointer rests on "Exit" until a
# frame marks the line ("> Exit <" in grey, #696969).
# shellcheck disable=SC2034  # the sourcing script uses these
exit_line_x=960
exit_line_y=652
exit_marked() {
  local marked
  marked=$(import -window root -crop 1200x32+360+636 ppm:- 2>/dev/null |
    convert ppm:- -fill black +opaque '#696969' -fill white -opaque '#696969' -format '%[fx:round(mean * w * h)]' info:) || return 1
  [ "${marked:-0}" -gt 20 ]
}
