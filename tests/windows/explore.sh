#!/usr/bin/env bash
# The panel "Prozkoumat" in the Windows program under Wine on a 1920 × 1080 screen: a lesson's
# link opens it with Halley's comet in six areas, the window filling the screen; the E key opens
# it and its own controls make the same choice, the same picture and table; a revolution at
# the fast speed grows six bars of one length; closing the panel gives back the 1440 × 1080
# window, whose close glyph then ends the program; a value the program does not know gets one
# line and status 2. Run by CTest inside
# tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: explore.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"
needs_screen 1920x1080
source "$(dirname "$0")/../e2e/panel.sh"
own_wine_server

wine "$program" --orbit halleyova >"$shots/out.txt" 2>"$shots/err.txt"
status=$?
check "an unknown orbit ends with status 2" test "$status" = 2
check "and one line saying so" test "$(wc -l <"$shots/err.txt")" = 1
cat "$shots/err.txt"
# The list shows the bodies in the order the refusal names them.
halley_row=$(body_row halley "$(cat "$shots/err.txt")") || failures=$((failures + 1))

start_program --orbit halley --areas 6
shot 1-link
check "the lesson's link opens the window filling the 1920 × 1080 screen" test -n "$(window_sized 1920x1080)"
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

start_program
panel_by_hand_as_link "$halley_row"
# Under Wine a tick costs more: a revolution may take longer.
panel_revolution 90
panel_close
shot 3-closed
check "closed, the window is 1440 × 1080 again" test -n "$(window_sized 1440x1080)"
panel_closed_quit

echo "screenshots in $shots"
exit $((failures > 0))
