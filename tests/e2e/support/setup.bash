# Shared preparation of the end-to-end scripts. Source it, then call
#   e2e_setup <script name> <shorewatch binary> <repository root>
# It checks the arguments and tools, and makes $work: a fresh working folder that
# sees the game's assets and holds a windowed 1920 x 1080 game.cfg. It sets
# $binary, $root and $work, and removes $work when the script ends.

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
    work=$(mktemp -d "${TMPDIR:-/tmp}/shorewatch-${e2e_name%.sh}-XXXXXX")
    trap 'rm -rf "$work"' EXIT
    ln -s "$root/assets" "$work/assets"
    printf '# Display Settings\nwidth=1920\nheight=1080\nfullscreenMode=false\n' >"$work/game.cfg"
}
