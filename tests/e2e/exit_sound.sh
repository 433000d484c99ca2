#!/usr/bin/env bash
# "Exit" with the music playing, a hundred times in a row: OpenAL's output-less
# back-end stands in for a sound card, so the menu music really streams on the
# sound library's threads when "Exit" is chosen. Every run must end by itself
# with status 0 and nothing on standard error
# (but SFML's note that the virtual display has no vertical sync).
# Usage: exit_sound.sh <shorewatch binary> <repository root>
#   EXIT_RUNS  how many starts and exits (default 100)
set -euo pipefail

source "$(dirname "$0")/support/setup.bash"
e2e_setup exit_sound.sh "$@"
runs=${EXIT_RUNS:-100}

cat "$(dirname "$0")/support/windows.bash" - <<DRIVER | e2e_drive $((60 + 12 * runs))
export ALSOFT_DRIVERS=null
for run in \$(seq $runs); do
    # The menu music starts with the first frames, before the window shows.
    launch_game
    exit_by_menu 960 648
    grep -q 'No sound device' game.err && fail "run \$run: the game found no sound device, so no music played"
    # SFML's note that the virtual display has no vertical sync is the only line allowed.
    said=\$(grep -v '^Setting vertical sync not supported\$' game.err || true)
    [ -z "\$said" ] || fail "run \$run: the game said on standard error: \${said:0:400}"
done
echo "exit_sound.sh: ok ($runs exits with the music playing)"
DRIVER
