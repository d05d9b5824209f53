#!/usr/bin/env bash
# The Windows program under Wine, in an X server with a window manager, driven with xdotool and
# looked at through screenshots as on Linux, with a Czech number format (wine-common.sh).
# There is no sound device.
# Run by CTest inside tools/with-xserver.sh --wm.
# Usage: program.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

here=$(dirname "$0")
source "$here/wine-common.sh" "$@"
own_home

# The same program on the Linux off-screen backend: its first frame, the golden image the
# program's tests check it against, with the three readout boxes at "0,000 T", and the orange
# and red boxes at the Czech "0,100 T" as the README's picture shows them.
first_frame=$here/../app/golden/main-first-frame.png
readout_box() { echo "137x65+$(($1 + ${2:-0}))+$((496 + ${3:-0}))"; }   # <box's left> [<ox> <oy>]
readouts=(56 240 424)
for left in "${readouts[@]}"; do
  convert "$first_frame" -crop "$(readout_box "$left")" +repage "$shots/linux-readout-$left-zero.png"
done
convert "$here/../../docs/screenshot.png" -crop "$(readout_box 56)" +repage "$shots/linux-readout.png"
convert "$here/../../docs/screenshot.png" -crop "$(readout_box 424)" +repage "$shots/linux-readout-424-full.png"
# Whether a box of the screenshot looks as the Linux one: same_box <shot> <box's left> <Linux image>
same_box() {
  convert "$shots/$1.png" -crop "$(readout_box "$2" "$ox" "$oy")" +repage "$shots/$1-box-$2.png"
  [ "$(compare -metric AE "$shots/$1-box-$2.png" "$3" null: 2>&1)" = 0 ]
}

start_program --scale 1   # the designed size: a client pixel is a layout unit
shot 1-start
convert "$shots/1-start.png" -crop "800x600+$ox+$oy" +repage "$shots/1-client.png"
differing=$(compare -metric AE "$shots/1-client.png" "$first_frame" null: 2>&1)
check "the first frame equals the Linux off-screen one pixel for pixel ($differing differ)" test "$differing" = 0
check "the backdrop covers the screen" test "$(pixel 1-start 5 5)" = "#000000" -a \
  "$(pixel 1-start $((screen_w - 5)) $((screen_h - 5)))" = "#000000"
backdrop=$(window_sized "${screen_w}x${screen_h}")
main=$(window_sized 800x600)
check "the backdrop stays off the taskbar" eval 'net_wm_state "$backdrop" | grep -q _NET_WM_STATE_SKIP_TASKBAR'
check "the main window is the program's one taskbar entry" \
  eval '[ -n "$main" ] && ! net_wm_state "$main" | grep -q _NET_WM_STATE_SKIP_TASKBAR'

# Start at the normal speed, where the first sector begins seven seconds later: the three boxes
# read 0,000 T as Start writes it, in the separator the running readouts use. Then the fast
# speed: the orange readout reaches 0,100 T, drawn as on Linux.
click $(place btnStart)
shot reset
for left in "${readouts[@]}"; do
  check "after Start the box at $left reads 0,000 T, as on Linux" same_box reset "$left" "$shots/linux-readout-$left-zero.png"
done
# Whether a new screenshot's box at that left edge shows the picture: shows <shot> <left> <picture>.
shows() { shot "$1"; same_box "$@"; }
click $(place trbRychlost 0.9 0.5)   # the speed track bar to fast
check "the orange readout shows 0,100 T with the Czech decimal comma, as on Linux" \
  wait_until 30 shows readout 56 "$shots/linux-readout.png"
# The revolution goes on until the red readout reaches 0,100 T (as slowly as the machine makes it).
check "the red readout shows 0,100 T, as on Linux" \
  wait_until 60 shows 2-revolution 424 "$shots/linux-readout-424-full.png"
click $(place btnPauza)
check "the orange sector was drawn" test "$(count 2-revolution '#FF8000')" -gt 5000
check "the green sector was drawn" test "$(count 2-revolution '#00D049')" -gt 5000
check "the red sector was drawn" test "$(count 2-revolution '#FF0000')" -gt 5000

click $(place Image1)    # the close glyph
check "the close glyph ends the program with status 0" ended_with_status_0
check "without a sound device it said once that it stays silent" test "$(grep -c 'silent' "$shots/program-output.txt")" -eq 1

start_program --scale 1
xdotool key --clearmodifiers alt+F4
check "Alt+F4 ends the program with status 0" ended_with_status_0

echo "screenshots in $shots"
exit $((failures > 0))
