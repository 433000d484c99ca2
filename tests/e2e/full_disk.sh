#!/usr/bin/env bash
# The real game on a full disk and on a read-only one: the player's folder is a
# small tmpfs of the script's own. On each, a new game: "Save & Exit" says in red
# at the foot of the pause screen that the game could not be saved and stays
# paused; the battle left to the monsters ends on a score screen that claims no
# place (no gold line) and says in red that the record was not kept; save.cfg
# and game.cfg are byte for byte as before, no scores.cfg and no recording
# appear, and "Exit" ends the game with status 0. Mounting needs root (CI runs
# as root): without it the script says so and is skipped.
# Usage: full_disk.sh <shorewatch binary> <repository root>
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup full_disk.sh "$@"

if [ "$(id -u)" -ne 0 ]; then
    echo "full_disk.sh: skipped: mounting a tmpfs needs root"
    exit 77
fi
# The player's folder is a 1 MiB tmpfs inside the working folder (where the
# screenshots go), holding the game.cfg and the assets' link e2e_setup made.
mkdir "$work/player"
if ! mount -t tmpfs -o size=1m tmpfs "$work/player"; then
    echo "full_disk.sh: skipped: the tmpfs could not be mounted"
    exit 77
fi
trap 'status=$?; umount -l "$work/player" 2>/dev/null || true; e2e_cleanup $status' EXIT
cp -P "$work/game.cfg" "$work/assets" "$work/player/"

e2e_drive 560 <<'DRIVER'
red='#EB5040'
gold='#E6BD4E'
# The foot of the window, where the warnings stand.
foot="${screen_width}x$((screen_height / 8))+0+$((screen_height - screen_height / 8))"
# Pixels of <colour> in <region> of screenshot <name>.
colour_in_shot() {
    convert -extract "$3" "$1.ppm" -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean * w * h)]' info:
}
red_at_foot() { [ "$(colour_in_shot "$1" "$red" "$foot")" -gt 50 ]; }
no_red_at_foot() { [ "$(colour_in_shot "$1" "$red" "$foot")" -eq 0 ]; }
no_gold() { [ "$(colour_in_shot "$1" "$gold" "${screen_width}x${screen_height}+0+0")" -eq 0 ]; }
# The score screen: "GAME OVER" in white, and the warning at the foot.
score_with_warning() { has_white_title "$1" "$(title_region)" && red_at_foot "$1"; }

# start_game, with the game in the player's folder and the screenshots here.
start_in_player_folder() {
    (cd player && exec "$binary" >../game.out 2>../game.err) &
    game=$!
    window=
    poll_pause=0.1 await "$start_limit" "the game window did not appear" game_window_found
    await "$start_limit" "the window does not cover the screen" window_covers_screen
    xdotool windowfocus "$window" 2>/dev/null || true
    frame_limit=$start_limit park
}

# One game on the spoilt disk: Save & Exit refused, then the battle lost.
play_on_spoilt_disk() {
    local disk=$1
    start_in_player_folder
    start_fresh_game
    press Escape
    click_line "$save_exit_line"
    await_screen refused "$disk: Save & Exit said nothing in red" red_at_foot refused
    # Still paused: no wipe began, the warning stands.
    shot refused_again
    ! transition_shown refused_again && red_at_foot refused_again || fail "$disk: Save & Exit left the pause screen"
    cmp -s player/save.cfg old-save.cfg || fail "$disk: save.cfg changed"
    # Back to the battle (the warning goes with the pause), at x3, until the monsters have taken every heart.
    press Escape
    await_screen resumed "$disk: the warning stayed after the pause" no_red_at_foot resumed
    press f
    press f
    park
    poll_pause=1 await 240 "$disk: the lost game's score screen did not say the record was not kept" \
        settled_screen_shows score score_with_warning score
    no_gold score || fail "$disk: the score screen claims a place"
    [ ! -e player/scores.cfg ] || fail "$disk: a scores.cfg appeared"
    local recordings
    recordings=$(ls -A player/replays 2>/dev/null | grep -v '^battle.journal$' || true)
    [ -z "$recordings" ] || fail "$disk: a recording appeared: $recordings"
    cmp -s player/save.cfg old-save.cfg || fail "$disk: save.cfg changed"
    cmp -s player/game.cfg old-game.cfg || fail "$disk: game.cfg changed"
    click_line "$confirm_line"
    await_screen back "$disk: OK on the score screen did not lead to the main menu" same_title main back
    click_line "$exit_line"
    expect_exit
}

printf '#Map\nan older game, kept as it is\n' >player/save.cfg
cp player/save.cfg old-save.cfg
cp player/game.cfg old-game.cfg

# Full: the rest of the disk taken by one file.
dd if=/dev/zero of=player/filling bs=4096 2>/dev/null || true
play_on_spoilt_disk "full disk"

# Read-only: the whole disk remounted so, with the game stopped.
mount -o remount,ro "$PWD/player" || fail "could not make the disk read-only"
play_on_spoilt_disk "read-only disk"
echo "full_disk.sh: ok"
DRIVER
