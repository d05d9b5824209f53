# The planet moved in time on a 1920 × 1080 screen, for the Linux and the Wine end-to-end tests:
# the panel opened by E, the default orbit run to the perihelion by P at the fast speed; the
# planet taken there and dragged back along its path, then forwards onto the perihelion again.
# Dragged back, the picture, the table, the live line and the time "Čas" change; dragged onto the
# perihelion again, they are the run's there, pixel for pixel. Sourced after common.sh (or
# wine-common.sh) and panel.sh once the program's windows are up.

# The frame's pixels that differ between two screenshots within the controls named.
differ_in() {
  local a=$1 b=$2 n=0 d l t w h
  shift 2
  for control in "$@"; do
    read -r l t w h <<<"${MainLayout[$control]}"
    d=$(compare -metric AE "$shots/$a.png[$(px "$w")x$(px "$h")+$(px "$l")+$(px "$t")]" \
      "$shots/$b.png[$(px "$w")x$(px "$h")+$(px "$l")+$(px "$t")]" null: 2>&1)
    n=$((n + ${d%% *}))
  done
  echo "$n"
}
readouts=(lblVzdalenost lblRychlostPlanety lblPlosnaRychlost lblCasPlanety)

# The planet marker's centre on the screen: the middle of the largest patch of white pixels in
# the picture (the white of the speed slider, the close glyph and the check box are smaller).
planet_at() {
  local l t w h
  read -r l t w h <<<"${MainLayout[imgPaint]}"
  convert "$shots/$1.png" -crop "$(px "$w")x$(px "$h")+$(px "$l")+$(px "$t")" +repage txt:- |
    awk -F'[,:]' -v x0="$(px "$l")" -v y0="$(px "$t")" '
      tolower($0) ~ /#ffffff/ { px[n] = $1; py[n] = $2; cell[int($1 / 20) "," int($2 / 20)]++; n++ }
      END {
        for (c in cell) if (cell[c] > most) { most = cell[c]; split(c, at, ",") }
        for (i = 0; i < n; i++)
          if (px[i] >= at[1] * 20 - 30 && px[i] < at[1] * 20 + 50 && py[i] >= at[2] * 20 - 30 && py[i] < at[2] * 20 + 50) {
            x += px[i]; y += py[i]; k++
          }
        if (k) printf "%d %d", x0 + x / k, y0 + y / k
      }'
}

# A drag of the pressed pointer in small moves to the point, as a hand makes it.
drag_to() {
  local x y
  read -r x y <<<"$(xdotool getmouselocation --shell | awk -F= '/^[XY]=/ { printf "%s ", $2 }')"
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((x + ($1 - x) * i / 8)) $((y + ($2 - y) * i / 8))
    sleep 0.1
  done
}

planet_in_time() {
  local l t w h px0 py0
  showing xdotool key e
  read -r l t w h <<<"${MainLayout[trbRychlost]}"
  click_at_unit $((l + w * 9 / 10)) $((t + h / 2))   # the fast speed
  showing xdotool key p   # the run to the perihelion, where it stops
  shot 1-perihelion
  read -r px0 py0 <<<"$(planet_at 1-perihelion)"
  echo "the planet at the perihelion: $px0 $py0"
  check "the planet is seen at the perihelion, right of the sun" test "${px0:-0}" -gt "$(px 560)"

  xdotool mousemove "$px0" "$py0"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.3
  # Back along the path to the bottom of the orbit, where it was well before.
  read -r l t w h <<<"${MainLayout[imgSlunce]}"
  drag_to "$(px $((l + w / 2 - 214)))" "$(px $((t + h / 2 + 189)))"
  still_shot 2-back
  read -r x y <<<"$(planet_at 2-back)"
  check "dragged back, the planet follows the pointer to the bottom of the orbit" test "${y:-0}" -gt "$((py0 + $(px 150)))"
  local moved
  moved=$(differ_in 1-perihelion 2-back "${readouts[@]}")
  check "and the live line and the time change ($moved pixels)" test "$moved" -gt 0
  check "and the picture and the table change" test "$(picture_and_table_differ 1-perihelion 2-back)" -gt 0
  # Forwards onto the perihelion again.
  drag_to "$px0" "$py0"
  xdotool mouseup 1
  still_shot 3-again
  local picture live
  picture=$(picture_and_table_differ 1-perihelion 3-again)
  live=$(differ_in 1-perihelion 3-again "${readouts[@]}")
  check "dragged onto the perihelion again, the picture and the table are the run's ($picture pixels differ)" \
    test "$picture" = 0
  check "and so are the live line and the time ($live pixels differ)" test "$live" = 0
}
