#!/usr/bin/env bash
# The backdrop of the Windows program under Wine, where it is a full-screen window: ten clicks
# on it, and after each the main window is on top again, pixel for pixel; then the same with a
# second copy of the program running over the first. Run by CTest inside
# tools/with-xserver.sh --wm.
# Usage: backdrop.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

here=$(dirname "$0")
source "$here/wine-common.sh" "$@"
own_home

# The main window's client area as the program draws it first, but for the focus rectangle on
# Start, whose dots may be drawn a pixel further along once the window was activated again.
first_frame=$shots/first-frame.png
read -r l t w h <<<"${MainLayout[btnStart]}"
focus_rectangle="$((l - 7)),$((t - 4)) $((l + w + 6)),$((t + h + 5))"
without_focus_rectangle() { convert "$1" -fill black -draw "rectangle $focus_rectangle" "$2"; }
without_focus_rectangle "$here/../app/golden/main-first-frame.png" "$first_frame"
# Whether the screenshot shows the main window on top, as its first frame.
main_on_top() {
  shot "$1"
  convert "$shots/$1.png" -crop "800x600+$ox+$oy" +repage "$shots/$1-client.png"
  without_focus_rectangle "$shots/$1-client.png" "$shots/$1-client.png"
  test "$(compare -metric AE "$shots/$1-client.png" "$first_frame" null: 2>&1)" = 0
}
# Clicks the backdrop ten times, at a different place each time, and prints after how many of
# the clicks the main window came back on top within five seconds.
clicks_that_bring_it_back() {
  local back=0
  for i in $(seq 10); do
    xdotool mousemove $((20 + 40 * i)) $((10 + 3 * i)) click 1
    wait_until 5 main_on_top "$1-$i" && back=$((back + 1))
  done
  echo "$back"
}
visible_windows() { xdotool search --onlyvisible --class zakon2 2>/dev/null | wc -l; }

start_program --scale 1   # the designed size: a client pixel is a layout unit
first=$pid
check "the main window is on top at the start" main_on_top 1-start
back=$(clicks_that_bring_it_back 2-click)
check "each of ten clicks on the backdrop brings the main window back ($back of 10)" test "$back" = 10

# A second copy: its backdrop and main window cover the first copy's.
start_program --scale 1
second=$pid
check "the second copy shows its windows" wait_until 30 eval '[ "$(visible_windows)" -ge 4 ]'
check "with two copies running, a main window is on top" wait_until 10 main_on_top 3-two
back=$(clicks_that_bring_it_back 4-two-click)
check "with two copies, each of ten clicks on the backdrop brings a main window back ($back of 10)" test "$back" = 10

# Closing the copy on top leaves the other one, whose backdrop brings its own window back.
click $(place Image1)    # the close glyph
check "the close glyph ends one copy" wait_until 10 eval '[ "$(visible_windows)" = 2 ]'
back=$(clicks_that_bring_it_back 5-other-click)
check "the other copy's backdrop brings its main window back each time ($back of 10)" test "$back" = 10
click $(place Image1)
for pid in "$first" "$second"; do
  check "both copies end with status 0" ended_with_status_0
done

echo "screenshots in $shots"
exit $((failures > 0))
