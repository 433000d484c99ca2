# Shared preparation of the end-to-end scripts. Source it, then call
#   e2e_setup <script name> <shorewatch binary> <repository root>
# It checks the arguments and tools, and makes $work: a fresh working folder that
# sees the game's assets and holds a game.cfg for a window as large as the
# virtual screen (tools/virtual-screen.bash). It sets
# $binary, $root and $work, and removes $work when the script ends, unless the
# script failed (its screenshots and failure.png show why) or KEEP_E2E is set;
# with E2E_KEEP_REPLAYS set, the battles' recordings (replays/) are copied
# into a folder of the script's name there first.
# Then `e2e_drive <seconds> <<'DRIVER' ... DRIVER` plays the driver script on a
# virtual display of its own, in $work, with the window's layout (layout.bash)
# and the steps of drive.bash at hand. The display is the virtual screen unless
# $e2e_screen_size names another, e.g. 1366x768x24.

e2e_support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e_screen="$e2e_support/../../../tools/virtual-screen.bash"
source "$e2e_screen"

fail() { echo "$e2e_name: FAIL: $*" >&2; exit 1; }

e2e_setup() {
    e2e_name=$1
    [ $# -eq 3 ] || fail "usage: $e2e_name <shorewatch binary> <repository root>"
    binary=$(readlink -f "$2")
    root=$(readlink -f "$3")
    [ -x "$binary" ] || fail "no game binary at $2"
    [ -d "$root/assets" ] || fail "no assets folder in $3"
    local tool
    for tool in xvfb-run xdotool import compare convert; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    # The game speaks the system's language: every script sees it in English,
    # whatever this machine speaks, unless it asks for a language itself.
    unset LANGUAGE LC_ALL LC_MESSAGES LANG
    work=$(mktemp -d "${TMPDIR:-/tmp}/shorewatch-${e2e_name%.sh}-XXXXXX")
    trap 'e2e_cleanup $?' EXIT
    ln -s "$root/assets" "$work/assets"
    printf '# Display Settings\nwidth=%d\nheight=%d\nfullscreenMode=false\n' "$screen_width" "$screen_height" \
        >"$work/game.cfg"
}

e2e_cleanup() {
    # Whatever the game recorded, kept for a caller that checks it elsewhere.
    if [ -n "${E2E_KEEP_REPLAYS:-}" ] && [ -d "$work/replays" ]; then
        mkdir -p "$E2E_KEEP_REPLAYS/${e2e_name%.sh}"
        cp -R "$work/replays/." "$E2E_KEEP_REPLAYS/${e2e_name%.sh}/"
    fi
    if [ "$1" -ne 0 ] || [ -n "${KEEP_E2E:-}" ]; then
        echo "$e2e_name: kept $work" >&2
    else
        rm -rf "$work"
    fi
}

e2e_drive() {
    local seconds=$1
    {
        echo "e2e_name=$e2e_name"
        cat "$e2e_screen"
        # A script that asks for another screen size drives a screen of that size.
        if [ -n "${e2e_screen_size:-}" ]; then
            IFS=x read -r w h _ <<<"$e2e_screen_size"
            echo "screen_width=$w screen_height=$h"
        fi
        cat "$e2e_support/layout.bash" "$e2e_support/drive.bash" -
    } >"$work/driver.sh"
    (cd "$work" && timeout "$seconds" xvfb-run -a -s "$screen_options ${e2e_screen_size:-${screen_width}x${screen_height}x${screen_depth}}" \
        bash driver.sh "$binary") ||
        fail "the run failed (see above)"
}
