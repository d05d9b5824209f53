#!/usr/bin/env bash
# The real program on a 3840 × 2160 screen, where the main window is shown three times enlarged:
# centred, each pixel a sharp 3 × 3 block, and clicks reaching the controls at their enlarged
# places. Run by CTest inside tools/with-xserver.sh --wm --screen 3840x2160x24.
# Usage: scaled.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
needs_screen 3840x2160
s=3
# The enlarged 2400 × 1800 window, centred.
ox=$(((screen_w - 800 * s) / 2))
oy=$(((screen_h - 600 * s) / 2))
# The screen pixel of a client pixel: the middle of its block.
sx() { echo $((ox + $1 * s + 1)); }
sy() { echo $((oy + $1 * s + 1)); }

# How many pixels of a screenshot have exactly the colour in the orbit's part of the window
# (client 0, 60 to 640, 560: left of the controls, which use the same blue).
orbit_count() {
  convert "$shots/$1.png" -crop "$((640 * s))x$((500 * s))+$ox+$((oy + 60 * s))" +repage -fill white \
    -opaque "$2" -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}
# Screen pixels of a client rectangle (x y w h) that differ from their block: none when every
# client pixel is shown as a whole s × s block.
unsharp() {
  local crop="$(($4 * s))x$(($5 * s))+$((ox + $2 * s))+$((oy + $3 * s))"
  convert "$shots/$1.png" -crop "$crop" +repage \( +clone -sample "$4x$5!" -sample "$(($4 * s))x$(($5 * s))!" \) \
    -compose difference -composite -fill white +opaque black \
    -format '%[fx:round(mean*w*h)]' info:
}
click() { xdotool mousemove "$(sx "$1")" "$(sy "$2")"; sleep 0.1; xdotool click 1; sleep 0.3; }

"$program" &
pid=$!
wait_for_windows

shot 1-start
check "the backdrop is black" test "$(pixel 1-start 5 5)" = "#000000"
check "the window's top-left corner is at the centred place" \
  test "$(pixel 1-start $ox $oy)" = "#F7F7EF" -a "$(pixel 1-start $((ox - 1)) $oy)" = "#000000" \
  -a "$(pixel 1-start $ox $((oy - 1)))" = "#000000"
check "the window is 2400 × 1800" \
  test "$(pixel 1-start $((ox + 2399)) $((oy + 1799)))" = "#F7F7EF" \
  -a "$(pixel 1-start $((ox + 2400)) $((oy + 1799)))" = "#000000" \
  -a "$(pixel 1-start $((ox + 2399)) $((oy + 1800)))" = "#000000"
check "the sun's centre (549, 245) is at its enlarged place" test "$(pixel 1-start "$(sx 549)" "$(sy 245)")" = "#FFFF00"
check "the title's pixels are whole 3 × 3 blocks" test "$(unsharp 1-start 10 10 200 30)" -eq 0
check "the sun's pixels are whole 3 × 3 blocks" test "$(unsharp 1-start 525 221 48 48)" -eq 0

click 713 492   # Start
sleep 2
shot 2-moving
check "no trace before Start" test "$(orbit_count 1-start '#5B99F7')" -eq 0
check "the planet leaves its trace" test "$(orbit_count 2-moving '#5B99F7')" -gt 0
changed=$(compare -metric AE "$shots/1-start.png" "$shots/2-moving.png" null: 2>&1)
check "the window changed" test "${changed%% *}" -gt 0
check "the moving picture stays sharp" test "$(unsharp 2-moving 100 60 560 380)" -eq 0

click 781 21    # the close glyph
check "the close glyph ends the program with status 0" ended_with_status_0

echo "screenshots in $shots"
exit $((failures > 0))
