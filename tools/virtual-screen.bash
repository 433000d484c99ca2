# The virtual screen that tests, benchmarks, fuzz runs and the soak draw on when
# there is no real display: as large as the game's default window, in true colour.
# Source it, then start a program on a display of its own with
#   "${xvfb[@]}" program arguments...
# shellcheck disable=SC2034  # the sourcing script uses these
screen_width=1920
screen_height=1080
screen_depth=24
# -noreset: by default the X server starts over when its last client leaves, and
# refuses connections meanwhile, so a game started right after another one ended
# now and then found no display.
screen_options="-noreset -screen 0"
xvfb=(xvfb-run -a -s "$screen_options ${screen_width}x${screen_height}x${screen_depth}")
