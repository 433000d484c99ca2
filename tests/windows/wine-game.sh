#!/usr/bin/env bash
# Stands in for the Linux binary in the end-to-end scripts: starts the Windows
# game ($SHOREWATCH_EXE) under Wine (prefix $WINEPREFIX). The game keeps its
# files in %APPDATA%\Shorewatch; that folder is made the script's working folder,
# so the scripts find game.cfg and save.cfg where they put and expect them.
# Arguments go to the game. `--verify FILE` needs no player's folder and no
# display: the game only reads FILE, from where it was started.
set -euo pipefail
: "${WINEPREFIX:?set WINEPREFIX}" "${SHOREWATCH_EXE:?set SHOREWATCH_EXE}"
# As below, a Wine server still shutting down must be gone first.
if [ "${1:-}" = --verify ]; then wineserver -w; exec wine "$SHOREWATCH_EXE" "$@"; fi
roaming="$WINEPREFIX/drive_c/users/$USER/AppData/Roaming"
mkdir -p "$roaming"
rm -rf "$roaming/Shorewatch"
ln -s "$PWD" "$roaming/Shorewatch"
# The scripts ask for a window as large as the screen. Without a window manager
# Wine keeps room for such a window's title bar at the screen's top but draws
# none, so the picture sits a caption's height lower than the scripts expect.
# Full screen, the Windows game's own default, covers the screen exactly.
if [ -f game.cfg ]; then sed -i 's/^fullscreenMode=false$/fullscreenMode=true/' game.cfg; fi
# The prefix's Wine server must start afresh on this script's display.
wineserver -w
exec wine "$SHOREWATCH_EXE" "$@"
