#!/usr/bin/env bash
# The placed stretches in the Windows program under Wine on a 1920 × 1080 screen: a lesson's
# link opens Halley's comet with two stretches of 0,1 T; both dragged along the path by
# the pointer stand at their new places, filled at once, and the table's bars say the two
# sizes are equal; a placement the program does not know gets one line and status 2. Run by
# CTest inside tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: vlastni-plochy.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"
needs_screen 1920x1080
source "$(dirname "$0")/../e2e/panel.sh"
source "$(dirname "$0")/../e2e/placed.sh"
own_wine_server

wine "$program" --areas vlastni:0.5 >"$shots/out.txt" 2>"$shots/err.txt"
status=$?
check "a placement of one stretch ends with status 2" test "$status" = 2
check "and one line saying so" test "$(wc -l <"$shots/err.txt")" = 1
cat "$shots/err.txt"

start_program --orbit halley --areas vlastni:0.95,0.2:0.1
sleep 2
check "the lesson's link opens the window filling the 1920 × 1080 screen" test -n "$(window_sized 1920x1080)"
placed_drag_two
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

echo "screenshots in $shots"
exit $((failures > 0))
