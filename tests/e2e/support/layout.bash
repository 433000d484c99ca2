# Where things are in the game's window, in window pixels, worked out by the
# rules the game lays its window out by. The end-to-end scripts open the default
# window, which fills the virtual screen (tools/virtual-screen.bash, sourced
# first), at a pixel scale of 2. Points are printed as "x y", regions as
# "WxH+X+Y", so that `point $(tile_middle 12 8)` reads as it should.
# shellcheck disable=SC2034  # each script uses a few of the names

pixel_scale=2
tile_size=$((16 * pixel_scale))  # a tile's picture is two tile sizes wide and one high
island_tiles=24
# The island's top corner: centred across, and its 24 rows of half tiles centred down.
origin_x=$((screen_width / 2))
origin_y=$(((screen_height - tile_size * island_tiles) / 2))

# Menu texts: lines on a grid around half the window height, titles four times larger.
text_size=$((tile_size * pixel_scale / 2))
title_size=$((tile_size * pixel_scale * 2))
line_pitch=$((text_size + text_size / 2))

# The menus' lines, counted from the one at half the window height.
new_game_line=-2 load_game_line=-1 credits_line=1 exit_line=2  # the main menu
difficulty_line=-1 element_line=1                               # the new-game screen
confirm_line=4    # "OK" of the new-game and score screens, the credits' button
save_exit_line=2  # the pause menu

# The colour of "> line <", drawn over a menu line while the pointer is on it.
highlight_colour='#696969'

menu_line_top() { echo $((screen_height / 2 + $1 * line_pitch)); }

# The point a player clicks a menu line at: the middle of its text.
menu_line() { echo "$origin_x" $(($(menu_line_top "$1") + text_size / 2)); }

# A region <width> pixels wide centred on the window, one line pitch high
# (one text height high with a third argument "text").
menu_line_region() {
    local width=$1 line=$2 height=$line_pitch
    [ "${3:-}" != text ] || height=$text_size
    echo "${width}x${height}+$((origin_x - width / 2))+$(menu_line_top "$line")"
}

# The upper half of a menu screen's title (white on every titled screen).
title_region() {
    local width=800
    echo "${width}x$((title_size / 2))+$((origin_x - width / 2))+$(($(menu_line_top -2) - title_size / 2))"
}

# The menu area: from just above the title down to just below the confirm line.
menu_region() {
    local width=1200 top bottom
    top=$(($(menu_line_top -2) - title_size / 2 - 10))
    bottom=$(($(menu_line_top "$confirm_line") + line_pitch + 10))
    echo "${width}x$((bottom - top))+$((origin_x - width / 2))+$top"
}

# The top left corner of tile (x, y)'s picture; the island's rows run down-right.
tile_corner() {
    echo $((tile_size * ($1 - $2) - tile_size + origin_x)) $((tile_size * ($1 + $2) / 2 + origin_y))
}

# The middle of the tile's diamond: the pointer picks the tile there.
tile_middle() {
    local x y
    read -r x y <<<"$(tile_corner "$1" "$2")"
    echo $((x + tile_size)) $((y + tile_size / 2))
}

# The tile's picture and what stands on it: two tile sizes wide, from one and a
# half tile sizes above the tile's corner to two tile sizes below it.
tile_column_region() {
    local x y
    read -r x y <<<"$(tile_corner "$1" "$2")"
    echo "$((2 * tile_size))x$((7 * tile_size / 2))+$x+$((y - 3 * tile_size / 2))"
}

# The corner of the build bar opened on tile (x, y): 76 texture pixels left of
# the tile's corner, 20 below it, or 42 above it at the island's bottom corner.
build_bar_corner() {
    local x y
    read -r x y <<<"$(tile_corner "$1" "$2")"
    if [ "$1" -ge 20 ] && [ "$2" -ge 20 ]; then
        echo $((x - 76 * pixel_scale)) $((y - 42 * pixel_scale))
    else
        echo $((x - 76 * pixel_scale)) $((y + 20 * pixel_scale))
    fi
}

# The build bar's picture: 152 x 40 texture pixels.
build_bar_region() {
    local x y
    read -r x y <<<"$(build_bar_corner "$1" "$2")"
    echo "$((152 * pixel_scale))x$((40 * pixel_scale))+$x+$y"
}

# The middle of build button <n> (1 turret, 2 ice, 3 fire, 4 magic, 5 mine) of
# the bar on tile (x, y): 24 texture pixels square, 30 apart, the first one 10
# right of and 4 below the bar's corner.
build_button() {
    local x y
    read -r x y <<<"$(build_bar_corner "$2" "$3")"
    echo $((x + (10 + 30 * ($1 - 1) + 12) * pixel_scale)) $((y + (4 + 12) * pixel_scale))
}
