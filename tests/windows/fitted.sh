#!/usr/bin/env bash
# The Windows program under Wine on a 1920 × 1080 screen: per-monitor DPI aware, it takes the
# monitor's pixels and draws its window at 1.8 times the layout, 1440 × 1080, centred at
# (240, 0); Start and the close glyph answer at their scaled places. Run by CTest inside
# tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: fitted.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"
needs_screen 1920x1080
own_wine_server
s=1.8 ox=240 oy=0
# The screen pixel in the middle of the layout unit u, the window's edge at o: device <u> <o>.
device() { awk -v u="$1" -v s="$s" -v o="$2" 'BEGIN { printf "%d", o + (u + 0.5) * s }'; }
# A click in the middle of the layout unit (x, y).
click() { xdotool mousemove "$(device "$1" "$ox")" "$(device "$2" "$oy")"; sleep 0.1; xdotool click 1; sleep 0.3; }

start_program
shot 1-start
window=$(window_sized 1440x1080)
check "the main window is 1440 × 1080" test -n "$window"
# Where the window stands, "x,y": the window manager may still be moving it into place.
place_of() { xdotool getwindowgeometry "$window" | awk '/Position:/ { print $2 }'; }
check "at (240, 0)" wait_until 10 eval '[ "$(place_of)" = 240,0 ]'
echo "the window at $(place_of)"
check "its corners show the form, black beyond them" \
  test "$(pixel 1-start 240 0)" = "#F7F7EF" -a "$(pixel 1-start 1679 1079)" = "#F7F7EF" \
  -a "$(pixel 1-start 239 0)" = "#000000" -a "$(pixel 1-start 1680 1079)" = "#000000"
read -r sun_x sun_y <<<"$(place imgSlunce)"
check "the sun is at its scaled place" test "$(pixel 1-start "$(device "$sun_x" "$ox")" "$(device "$sun_y" "$oy")")" = "#FFFF00"

# Whether the screen has moved on from the start.
moving() {
  shot 2-moving
  local changed; changed=$(compare -metric AE "$shots/1-start.png" "$shots/2-moving.png" null: 2>&1)
  [ "${changed%% *}" -gt 0 ]
}
click $(place btnStart)
check "Start at its scaled place starts the animation" wait_until 20 moving

click $(place Image1)    # the close glyph
check "the close glyph at its scaled place ends the program with status 0" ended_with_status_0

echo "screenshots in $shots"
exit $((failures > 0))
