#!/usr/bin/env bash
# The panel "Prozkoumat" in the real program on a 1920 × 1080 screen: a lesson's link opens it
# with Halley's comet in six areas, the window filling the screen; a revolution at the fast
# speed grows six bars of one length; closing the panel gives back the 1440 × 1080 window; a
# value the program does not know gets one line and status 2. Run by CTest inside
# tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: explore.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
needs_screen 1920x1080

# The open window's scale: 1067 units across 1920 pixels.
s=$(awk 'BEGIN { printf "%.10f", 1920 / 1067 }')
px() { awk -v u="$1" -v s="$s" 'BEGIN { printf "%d", int(u * s + 0.5) }'; }
click_at_unit() { xdotool mousemove "$(px "$1")" "$(px "$2")"; sleep 0.1; xdotool click 1; sleep 0.3; }
# The areas' colours in the panel's order, as #RRGGBB.
colours=(E69F00 332288 009E73 D55E00 0072B2 CC6677)
# How many pixels of row i's bar (0-based) along its middle line have the row's colour.
bar_length() {
  local y=$(( $(px $((290 + $2 * 16 + 8))) ))
  local x=$(px 994) w=$(( $(px 1059) - $(px 994) ))
  convert "$shots/$1.png" -crop "${w}x1+${x}+${y}" +repage -fill white -opaque "#${colours[$2]}" \
    -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}
bar_lengths() { for i in 0 1 2 3 4 5; do echo -n "$(bar_length "$1" "$i") "; done; }

"$program" --orbit halley --areas 6 &
pid=$!
wait_for_windows
shot 1-open
check "the open window fills the 1920 × 1080 screen" test -n "$(window_sized 1920x1080)"

read -r l t w h <<<"${MainLayout[trbRychlost]}"
click_at_unit $((l + w * 9 / 10)) $((t + h / 2))   # the speed slider's right end: fast
read -r l t w h <<<"${MainLayout[btnStart]}"
click_at_unit $((l + w / 2)) $((t + h / 2))
# A revolution is 540 ticks of 10 ms; the machine may run slower.
full=$(( $(px 1059) - $(px 994) ))
for _ in $(seq 40); do
  sleep 1
  shot 2-revolution
  read -r -a lengths <<<"$(bar_lengths 2-revolution)"
  [ "${lengths[5]}" -ge $((full - 1)) ] && break
done
echo "bars: ${lengths[*]} of $full"
# The planet goes on into the next revolution, where the area it sweeps starts again from
# nothing: every other area keeps its complete size.
full_bars=0
for n in "${lengths[@]}"; do [ "$n" -ge $((full - 1)) ] && [ "$n" -le "$full" ] && full_bars=$((full_bars + 1)); done
check "after a revolution the six bars have one length, the full one, but the one being swept again" \
  test "$full_bars" -ge 5

read -r l t w h <<<"${MainLayout[btnProzkoumat]}"
click_at_unit $((l + w / 2)) $((t + h / 2))
sleep 1
shot 3-closed
check "closed, the window is 1440 × 1080 again" test -n "$(window_sized 1440x1080)"
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

"$program" --orbit halleyova >"$shots/out.txt" 2>"$shots/err.txt"
status=$?
check "an unknown orbit ends with status 2" test "$status" = 2
check "and one line saying so" test "$(wc -l <"$shots/err.txt")" = 1
cat "$shots/err.txt"

echo "screenshots in $shots"
exit $((failures > 0))
