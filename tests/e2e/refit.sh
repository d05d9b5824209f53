#!/usr/bin/env bash
# The real program when the screen changes under it (xrandr: another resolution): the backdrop
# and the main window fit the new screen, the picture drawn so far comes back at the new scale,
# the animation goes on, and clicks land at the controls' new places. Run by CTest inside
# tools/with-xserver.sh --wm --screen 2400x1800x24 (Xvfb's screen can shrink below its size at
# start, not grow beyond it).
# Usage: refit.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
needs_screen 2400x1800

# Sets the X server's one output to a mode of W × H, made up for it.
resolution() {
  local w=$1 h=$2 output
  output=$(xrandr | awk '/ connected/ { print $1; exit }')
  xrandr --newmode "${w}x${h}_test" 60 "$w" $((w + 8)) $((w + 16)) $((w + 24)) "$h" $((h + 1)) $((h + 2)) $((h + 3))
  xrandr --addmode "$output" "${w}x${h}_test"
  xrandr --output "$output" --mode "${w}x${h}_test"
}
# The screen pixel in the middle of the layout unit (x, y) at scale s, the window at ox, oy.
unit_click() {
  xdotool mousemove "$(awk -v u="$1" -v s="$s" -v o="$ox" 'BEGIN { printf "%d", o + (u + 0.5) * s }')" \
    "$(awk -v u="$2" -v s="$s" -v o="$oy" 'BEGIN { printf "%d", o + (u + 0.5) * s }')"
  sleep 0.1; xdotool click 1; sleep 0.3
}
# How many pixels of the orbit's trace the window shows (layout units 8, 60 to 640, 440).
trace() {
  local crop
  crop=$(awk -v s="$s" -v x="$ox" -v y="$oy" 'BEGIN { printf "%dx%d+%d+%d", 632 * s, 380 * s, x + 8 * s, y + 60 * s }')
  convert "$shots/$1.png" -crop "$crop" +repage -fill white -opaque '#5B99F7' -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}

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
sleep 2
shot 2-after
s=1.8 ox=240 oy=0
window=$(window_sized 1440x1080)
check "the main window fits the new screen: 1440 × 1080" test -n "$window"
check "centred, at (240, 0)" eval 'xdotool getwindowgeometry "$window" | grep -q "Position: 240,0 "'
check "the backdrop covers the new screen" test "$(window_sized 1920x1080)" != "" -a "$(pixel 2-after 1919 1079)" = "#000000"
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
unit_click $(place Image1)     # the close glyph
check "the close glyph at its new place ends the program with status 0" ended_with_status_0

echo "screenshots in $shots"
exit $((failures > 0))
