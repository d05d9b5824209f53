#!/usr/bin/env bash
# The placed stretches in the real program on a 1920 × 1080 screen: a lesson's link opens
# Halley's comet with two stretches of 0,1 T; both dragged along the path by the
# pointer stand at their new places, filled at once, and the table's bars say the three sizes
# are equal; a placement the program does not know gets one line and status 2.
# Run by CTest inside tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: vlastni-plochy.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
needs_screen 1920x1080
source "$(dirname "$0")/panel.sh"
source "$(dirname "$0")/placed.sh"

"$program" --areas vlastni:0.5 >"$shots/out.txt" 2>"$shots/err.txt"
status=$?
check "a placement of one stretch ends with status 2" test "$status" = 2
check "and one line saying so" test "$(wc -l <"$shots/err.txt")" = 1
cat "$shots/err.txt"

"$program" --orbit halley --areas vlastni:0.95,0.2:0.1 &
pid=$!
wait_for_windows
sleep 1
check "the lesson's link opens the window filling the 1920 × 1080 screen" test -n "$(window_sized 1920x1080)"
placed_drag_two
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

echo "screenshots in $shots"
exit $((failures > 0))
