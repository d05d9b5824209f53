#!/usr/bin/env bash
# The real program when the screen changes under it (xrandr: another resolution, smaller and
# larger than at its start): the backdrop and the main window fit each new screen, the picture
# drawn so far comes back at the new scale, the animation goes on, and clicks land at the
# controls' new places (the memory after such changes: screen-memory.sh). Run by CTest inside
# tools/with-xserver.sh --wm --screen 3840x2160x24: Xvfb's screen can change to any size up to
# the one it started with, and the script starts the program at 2400 × 1800.
# Usage: refit.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
needs_screen 3840x2160
source "$(dirname "$0")/refit-steps.sh"

# How many pixels of the orbit's trace the window shows (layout units 8, 60 to 640, 440).
trace() {
  local crop
  crop=$(awk -v s="$s" -v x="$ox" -v y="$oy" 'BEGIN { printf "%dx%d+%d+%d", 632 * s, 380 * s, x + 8 * s, y + 60 * s }')
  convert "$shots/$1.png" -crop "$crop" +repage -fill white -opaque '#5B99F7' -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}
resolution 2400 1800
"$program" &
pid=$!
wait_for_windows
s=3 ox=0 oy=0
check "the main window fills the screen at 3 times its size" test -n "$(window_sized 2400x1800)"
unit_click $(place btnStart)   # Start, at the normal speed: a revolution takes half a minute
sleep 3
shot 1-before
before=$(trace 1-before)

resolution 1920 1080
s=1.8 ox=240 oy=0
fits 1920 1080
sleep 1
shot 2-after
check "the backdrop reaches the corner" test "$(pixel 2-after 1919 1079)" = "#000000"
after=$(trace 2-after)
# The trace so far, 1.8² / 3² of its pixels; what was drawn since the change alone is far less.
check "the trace drawn so far is shown at the new scale ($before, then $after pixels)" \
  test "$after" -ge $((before * 36 / 100 * 8 / 10))
sleep 1
shot 3-later
changed=$(compare -metric AE "$shots/2-after.png" "$shots/3-later.png" null: 2>&1)
check "the animation goes on" test "${changed%% *}" -gt 0

unit_click $(place btnPauza)   # Pauza, at its new place
shot 4-paused
sleep 1
shot 5-still-paused
changed=$(compare -metric AE "$shots/4-paused.png" "$shots/5-still-paused.png" null: 2>&1)
check "Pauza at its new place stops the animation" test "${changed%% *}" -eq 0

# Larger than at the start, then the smallest screen the program fits.
resolution 3840 2160
s=3.6 ox=480 oy=0
fits 3840 2160
shot 6-largest
check "the backdrop reaches the largest screen's corner" test "$(pixel 6-largest 3839 2159)" = "#000000"
resolution 640 480
s=0.8 ox=0 oy=0
fits 640 480

# A storm of screens, ending on the smallest.
for _ in 1 2 3; do resolution 2400 1800; sleep 0.5; resolution 1920 1080; sleep 0.5; done
resolution 640 480
sleep 3
fits 640 480

# The screen as it was at the start.
resolution 2400 1800
s=3 ox=0 oy=0
fits 2400 1800

unit_click $(place btnPauza)   # Pauza again: the animation goes on
unit_click $(place Image1)     # the close glyph, at its place at the first scale again
check "the close glyph at its new place ends the program with status 0" ended_with_status_0

echo "screenshots in $shots"
exit $((failures > 0))
