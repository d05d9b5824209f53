#!/usr/bin/env bash
# The real program on a 640 × 480 screen, smaller than its 800 × 600 window: the window is
# shrunk to 0.8 of its size to fill the screen, every pixel the average of the client pixels it
# covers, and clicks at the controls' shrunk places reach them. Run by CTest inside
# tools/with-xserver.sh --wm --screen 640x480x24.
# Usage: shrunk.sh <zakon2> <golden folder> <folder for screenshots>
set -uo pipefail

program=$1
golden=$2
shots=$3
source "$(dirname "$0")/common.sh"
needs_screen 640x480
# Four screen pixels for five client pixels, each way: the shrunk window fills the screen.
click() { xdotool mousemove $(($1 * 4 / 5)) $(($2 * 4 / 5)); sleep 0.1; xdotool click 1; sleep 0.3; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
use_discarding_sound_device

"$program" 2>"$errors" &
pid=$!
wait_for_windows

shot 1-start
# ImageMagick's -scale averages the pixels it shrinks, as the program does; its rounding may
# differ by one step of 255.
convert "$golden/main-first-frame.png" -scale '640x480!' "$shots/golden-shrunk.png"
differing=$(compare -metric AE -fuzz 1% "$shots/1-start.png" "$shots/golden-shrunk.png" null: 2>&1)
check "the screen shows the whole first frame, shrunk by averaging" test "${differing%% *}" -eq 0
check "the sun's centre (549, 245) is at its shrunk place" test "$(pixel 1-start 439 196)" = "#FFFF00"

click 713 492   # Start
sleep 2
shot 2-moving
changed=$(compare -metric AE -fuzz 1% "$shots/1-start.png" "$shots/2-moving.png" null: 2>&1)
check "Start at its shrunk place starts the animation" test "${changed%% *}" -gt 0

click 781 21    # the close glyph
check "the close glyph at its shrunk place ends the program with status 0" ended_with_status_0
check "nothing on stderr" test -z "$(program_stderr "$errors")"

echo "screenshots in $shots"
exit $((failures > 0))
