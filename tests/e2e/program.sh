#!/usr/bin/env bash
# The real program in a real X server with a window manager, driven with xdotool and looked at
# through screenshots, as a person would. Run by CTest inside tools/with-xserver.sh --wm.
# Usage: program.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
# The main window is centred: its client origin on the screen.

start() {
  "$program" --scale 1 &
  pid=$!
  wait_for_windows
}

# The program's window of the size given, e.g. 800x600.

start
shot 1-start
backdrop=$(window_sized "${screen_w}x${screen_h}")
main=$(window_sized 800x600)
check "the backdrop stays off the taskbar and the window switcher" \
  eval 'net_wm_state "$backdrop" | grep -q _NET_WM_STATE_SKIP_TASKBAR'
check "the main window is the program's one taskbar entry" \
  eval '[ -n "$main" ] && ! net_wm_state "$main" | grep -q _NET_WM_STATE_SKIP_TASKBAR'
check "the backdrop is black" test "$(pixel 1-start 5 5)" = "#000000"
check "the backdrop is black below the window" test "$(pixel 1-start $((ox + 400)) $((oy + 640)))" = "#000000"
check "the main window is centred in the window colour" test "$(pixel 1-start $((ox + 300)) $((oy + 5)))" = "#F7F7EF"
check "the sun sits at (549, 245)" test "$(pixel 1-start $((ox + 549)) $((oy + 245)))" = "#FFFF00"

# The fast speed, then Start: a whole revolution takes 543 ticks.
click $(place trbRychlost 0.9 0.5)   # the speed track bar to fast
click $(place btnStart)
sleep 9
click $(place btnPauza)
shot 2-revolution
check "the orange sector was drawn" test "$(count 2-revolution '#FF8000')" -gt 5000
check "the green sector was drawn" test "$(count 2-revolution '#00D049')" -gt 5000
check "the red sector was drawn" test "$(count 2-revolution '#FF0000')" -gt 5000

click $(place chbRychlost)   # Zobrazit vektor rychlosti
shot 3-no-arrow
changed=$(compare -metric AE "$shots/2-revolution.png" "$shots/3-no-arrow.png" null: 2>&1)
check "unchecking the box hides the arrow" test "${changed%% *}" -gt 40

# The backdrop raised over the main window, without the focus moving: as if it were lowered.
xdotool windowraise "$backdrop"
sleep 0.5
shot 4-lowered
check "the main window was lowered" test "$(pixel 4-lowered $((ox + 300)) $((oy + 5)))" = "#000000"
xdotool mousemove 20 20 click 1
sleep 0.7
shot 5-back
check "a click on the backdrop brings the main window back" test "$(pixel 5-back $((ox + 300)) $((oy + 5)))" = "#F7F7EF"

click $(place Image1)    # the close glyph
check "the close glyph ends the program with status 0 within a second" ended_with_status_0

# Alt+F4 is the window manager's close request.
if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; then
  start
  xdotool key --clearmodifiers alt+F4
  check "Alt+F4 ends the program with status 0 within a second" ended_with_status_0
fi

# Without a display: one clear line and a failure status, not a crash.
message=$(env -u DISPLAY "$program" 2>&1 >/dev/null)
status=$?
check "without a display the program says so in one line" test "$(printf '%s\n' "$message" | wc -l)" -eq 1
check "and ends with a failure status, not a crash" test "$status" -eq 1
echo "without a display: $message"

echo "screenshots in $shots"
exit $((failures > 0))
