#!/usr/bin/env bash
# The real program on a screen of any size: the main window fills as much of it as the 800 × 600
# layout allows, drawn at the screen's own pixels, centred, and the controls answer at their
# scaled places. Run by CTest inside tools/with-xserver.sh --wm --screen WxHxD.
# Usage: fitted.sh <zakon2> <scale> <the window's place, WxH+X+Y> [program options…] <folder for screenshots>
set -uo pipefail

program=$1
s=$2
place=$3
options=("${@:4:$#-4}")
shots=${*: -1}
source "$(dirname "$0")/common.sh"
IFS='x+' read -r win_w win_h ox oy <<<"$place"

# The pixel edge of a layout unit's edge, each rounded on its own, as the program draws it; and
# the pixel in the middle of a unit rectangle (x y w h), on the screen.
px() { awk -v u="$1" -v s="$s" 'BEGIN { printf "%d", int(u * s + 0.5) }'; }
mid_x() { echo $((ox + ($(px "$1") + $(px $(($1 + $2)))) / 2)); }
mid_y() { echo $((oy + ($(px "$1") + $(px $(($1 + $2)))) / 2)); }
click_unit() { xdotool mousemove "$(mid_x "$1" "$3")" "$(mid_y "$2" "$4")"; sleep 0.1; xdotool click 1; sleep 0.3; }
# How many pixels of a screenshot have exactly one of the colours in the window's orbit area
# (units 8, 60 to 640, 440: left of the controls, which use the same blue).
orbit_count() {
  local shot=$1; shift
  local x=$(px 8) y=$(px 60)
  local crop="$(($(px 640) - x))x$(($(px 440) - y))+$((ox + x))+$((oy + y))"
  local fills=()
  for colour in "$@"; do fills+=(-fill white -opaque "$colour"); done
  convert "$shots/$shot.png" -crop "$crop" +repage "${fills[@]}" -fill black +opaque white \
    -format '%[fx:round(mean*w*h)]' info:
}
black_or_off_screen() {  # black_or_off_screen <shot> <x> <y>
  [ "$2" -lt 0 ] || [ "$3" -lt 0 ] || [ "$2" -ge "$screen_w" ] || [ "$3" -ge "$screen_h" ] ||
    [ "$(pixel "$1" "$2" "$3")" = "#000000" ]
}

"$program" "${options[@]}" &
pid=$!
wait_for_windows

shot 1-start
window=$(window_sized "${win_w}x${win_h}")
check "the main window is ${win_w} × ${win_h}" test -n "$window"
check "the main window is at ($ox, $oy)" \
  eval 'xdotool getwindowgeometry "$window" | grep -q "Position: $ox,$oy "'
check "the backdrop is black" test "$(pixel 1-start $((screen_w - 1)) $((screen_h - 1)))" = "#000000" -o "$ox$oy" = 00
check "the window's corners show the form and nothing beyond" \
  test "$(pixel 1-start $ox $oy)" = "#F7F7EF" -a "$(pixel 1-start $((ox + win_w - 1)) $((oy + win_h - 1)))" = "#F7F7EF"
check "black around the window" eval 'black_or_off_screen 1-start $((ox - 1)) $oy &&
  black_or_off_screen 1-start $((ox + win_w)) $((oy + win_h - 1)) && black_or_off_screen 1-start $ox $((oy + win_h))'
read -r l t w h <<<"${MainLayout[imgSlunce]}"
check "the sun is at its scaled place" test "$(pixel 1-start "$(mid_x "$l" "$w")" "$(mid_y "$t" "$h")")" = "#FFFF00"
read -r l t w h <<<"${MainLayout[Image1]}"
check "the close glyph is on the screen" test $((ox + $(px $((l + w))))) -le "$screen_w" -a $((oy + $(px $((t + h))))) -le "$screen_h"

click_unit $(place trbRychlost 0.9 0.5) 1 1   # the speed slider's right end: fast
click_unit ${MainLayout[btnStart]}
check "no trace before Start" test "$(orbit_count 1-start '#5B99F7')" -eq 0
check "Start at its scaled place starts the animation" \
  wait_until 10 eval 'shot 2-moving; [ "$(orbit_count 2-moving "#5B99F7")" -gt 0 ]'

# A few revolutions at the fast speed, then Pauza: all three sectors are drawn, and the only
# mix of the exclusive-or radius line with the picture is the line now drawn, no residue of
# the thousands drawn and erased before it (a line of 2 units from the sun, under 640 units long).
sleep 5
click_unit ${MainLayout[btnPauza]}
shot 3-revolutions
# Each sector covers 16 875 pixels at the designed size, s² times that here; the trace and the
# radius line cover some of it.
least_area=$(awk -v s="$s" 'BEGIN { printf "%d", 16875 * s * s * 0.8 }')
for colour in '#FF8000' '#00D049' '#FF0000'; do
  area=$(orbit_count 3-revolutions "$colour")
  check "the sector $colour covers s² times its area ($area pixels)" test "$area" -ge "$least_area"
done
mixes=$(orbit_count 3-revolutions '#AC6E18' '#A419F7' '#5B49BE' '#A499F7')
check "no residue of the radius line ($mixes pixels of it)" test "$mixes" -le $(($(px 640) * $(px 2) * 2))

click_unit ${MainLayout[Image1]}   # the close glyph
check "the close glyph ends the program with status 0" ended_with_status_0

echo "screenshots in $shots"
exit $((failures > 0))
