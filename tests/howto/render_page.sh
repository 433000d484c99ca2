#!/usr/bin/env bash
# The how-to-play pages as a browser shows them: headless Chromium renders
# assets/howto/index.html and each language's index.<code>.html at a desktop's
# width (1280 px) and a phone's (400 px) to PNG, and each picture must show a
# page: the size asked for, the page's dark background in its corner, and text
# (many colours, not one flat field).
# Usage: render_page.sh <repository root> [folder to keep the PNGs in]
set -euo pipefail

name=render_page.sh
fail() { echo "$name: FAIL: $*" >&2; exit 1; }

[ $# -ge 1 ] || fail "usage: $name <repository root> [output folder]"
root=$(readlink -f "$1")
[ -f "$root/assets/howto/index.html" ] || fail "no page at $root/assets/howto/index.html"
browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || fail "chromium is not installed (tools/install-deps.sh test)"
for tool in identify convert; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/shorewatch-howto-XXXXXX")
trap 'rm -rf "$work"' EXIT
out=${2:-$work}
mkdir -p "$out"

# width x height of each view: tall enough for the page's first screens.
for page in "$root"/assets/howto/index*.html; do
language=$(basename "$page" .html)
language=${language#index}
language=${language#.}
for view in 1280x1600 400x2400; do
    width=${view%x*}
    height=${view#*x}
    shot="$out/howto${language:+-$language}-$width.png"
    rm -f "$shot"
    # --no-sandbox: the test may run as root, where Chromium's sandbox refuses to start.
    timeout 90 "$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars --no-first-run \
        --user-data-dir="$work/profile${language:+-$language}-$width" --window-size="$width,$height" \
        --screenshot="$shot" "file://$page" >"$work/chromium-$width.log" 2>&1 ||
        fail "Chromium failed at $width px: $(tail -n 5 "$work/chromium-$width.log")"
    [ -s "$shot" ] || fail "no picture at $width px"
    size=$(identify -format '%wx%h' "$shot") || fail "the picture at $width px is not an image"
    [ "$size" = "$view" ] || fail "the picture at $width px is $size, not $view"
    # The page's background, #14202c, fills the top left corner.
    corner=$(convert "$shot" -crop 1x1+2+2 -format '%[hex:p{0,0}]' info:)
    [ "${corner:0:6}" = "14202C" ] || fail "the corner at $width px is #$corner, not the page's background"
    # Rendered text gives hundreds of colours (antialiased letters in several
    # colours); a blank or failed page gives one or two.
    colours=$(convert "$shot" -format '%k' info:)
    [ "$colours" -gt 50 ] || fail "the page at $width px shows only $colours colours: nothing rendered"
    echo "$name: ${language:-en} at $width px: $size, $colours colours"
done
done
echo "$name: ok"
