# The placed stretches ("Vlastní plochy") on a 1920 × 1080 screen, the window with its panel
# filling it: finding the stretches' handles in a screenshot, dragging two of them along the path
# with the pointer, and reading the table's bars; for the Linux and the Wine end-to-end tests.
# Sourced after common.sh (or wine-common.sh) and panel.sh, with $shots set.

# The path's thin line and the handles' rings, as #RRGGBB.
trace_blue=5B99F7
ring_white=FFFFFF
# The band of the picture the orbit lies in, in layout units: above it the title, below it the
# check box of the velocity arrow, neither with the rings' white.
band_top=60
band_bottom=440

# The centre "x y" of each patch of the colour in the band of a screenshot, of 200 pixels or more.
patches() {
  local top=$(px "$band_top")
  convert "$shots/$1.png" -crop "$(px 800)x$(( $(px "$band_bottom") - top ))+0+${top}" +repage \
    -fill white -opaque "#$2" -fill black +opaque white -define connected-components:verbose=true \
    -define connected-components:area-threshold=200 -connected-components 8 null: |
    awk -v top="$top" '/srgb\(255,255,255\)|gray\(255\)|#FFFFFF/ { split($3, c, ","); printf "%d %d\n", c[1], c[2] + top }'
}
# The handles in a screenshot, one "x y colour" line each: the centre of each ring of white in
# the band, and the colour inside it.
handles() {
  patches "$1" "$ring_white" | while read -r x y; do echo "$x $y $(pixel "$1" "$x" "$y" | tr -d '#')"; done
}
# The sun's centre: its yellow disc.
sun_centre() { patches "$1" FFFF00 | head -n1; }
# The centre "x y" of the handle of that colour.
handle_of() { handles "$1" | awk -v c="$2" 'toupper($3) == toupper(c) { print $1, $2; exit }'; }

# The path's topmost or bottommost pixel in the column at layout unit x: "x y".
path_at() {
  local x=$(px "$2") ys
  ys=$(convert "$shots/$1.png" -crop "1x$(px "$band_bottom")+${x}+0" +repage txt:- |
    awk -F'[,:]' -v c="#$trace_blue" 'toupper($0) ~ toupper(c) { print $2 }')
  if [ "$3" = top ]; then echo "$x $(echo "$ys" | head -n1)"; else echo "$x $(echo "$ys" | tail -n1)"; fi
}

# Takes the handle at "x y" with the left button and lets it go at "x y" through points between.
drag() {
  local fx=$1 fy=$2 tx=$3 ty=$4 k
  xdotool mousemove "$fx" "$fy"; sleep 0.2
  xdotool mousedown 1; sleep 0.2
  for k in 1 2 3 4 5 6; do
    xdotool mousemove $((fx + (tx - fx) * k / 6)) $((fy + (ty - fy) * k / 6)); sleep 0.1
  done
  xdotool mouseup 1
}

distance() { awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" 'BEGIN { printf "%d", sqrt((a - c) ^ 2 + (b - d) ^ 2) }'; }

# How many pixels of the box (x, y, width, height in screen pixels) have the colour.
count_in() {
  convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -fill white -opaque "#$6" -fill black +opaque white \
    -format '%[fx:round(mean*w*h)]' info:
}

# From the lesson's link's two stretches of 0,1 T (screenshot 1-placed): the first (orange)
# dragged to the top of the path, the second (indigo) to its bottom; each handle then stands by
# its new start, the first one's fan fills the orbit beside it, and the table's two bars are of
# one length, the full one: the two sizes are equal.
placed_drag_two() {
  local ox oy ix iy tx ty bx by n
  shot 1-placed
  read -r ox oy <<<"$(handle_of 1-placed "${colours[0]}")"
  read -r ix iy <<<"$(handle_of 1-placed "${colours[1]}")"
  echo "handles: orange at $ox $oy, indigo at $ix $iy"
  check "the orange and the indigo stretch have a handle" test -n "$ox" -a -n "$ix"
  read -r tx ty <<<"$(path_at 1-placed 420 top)"
  read -r bx by <<<"$(path_at 1-placed 600 bottom)"
  echo "path: top at $tx $ty, bottom at $bx $by"
  check "the path is drawn before Start" test -n "$ty" -a -n "$by"
  showing drag "$ox" "$oy" "$tx" "$ty"
  showing drag "$ix" "$iy" "$bx" "$by"
  shot 2-dragged
  read -r ox oy <<<"$(handle_of 2-dragged "${colours[0]}")"
  read -r ix iy <<<"$(handle_of 2-dragged "${colours[1]}")"
  echo "handles now: orange at $ox $oy, indigo at $ix $iy"
  check "the orange handle stands by the top of the path ($(distance "$ox" "$oy" "$tx" "$ty") px)" \
    test "$(distance "$ox" "$oy" "$tx" "$ty")" -le 70
  check "the indigo handle stands by the bottom of the path ($(distance "$ix" "$iy" "$bx" "$by") px)" \
    test "$(distance "$ix" "$iy" "$bx" "$by")" -le 70
  # Along the motion, right to left over the top, the fan lies below the radius to its start:
  # halfway to the sun, a few units under it (far from every handle).
  local sx sy mx my
  read -r sx sy <<<"$(sun_centre 2-dragged)"
  mx=$(((tx + sx) / 2)) my=$(((ty + sy) / 2))
  n=$(count_in 2-dragged $((mx - $(px 4))) $((my + $(px 3))) "$(px 8)" "$(px 6)" "${colours[0]}")
  check "the orange stretch is filled at its new place at once ($n of $(( $(px 8) * $(px 6) )) pixels)" \
    test "$n" = $(( $(px 8) * $(px 6) ))
  read -r -a lengths <<<"$(for i in 0 1; do echo -n "$(bar_length 2-dragged "$i") "; done)"
  echo "bars: ${lengths[*]} of $full"
  local full_bars=0 l
  for l in "${lengths[@]}"; do [ "$l" -ge $((full - 1)) ] && [ "$l" -le "$full" ] && full_bars=$((full_bars + 1)); done
  check "the table's two bars have one length, the full one" test "$full_bars" = 2
}

# A placement of one stretch is refused; the lesson's link opens Halley's comet with two
# stretches of 0,1 T, the window filling the screen, and two of them are dragged (placed_drag_two).
placed_by_link() {
  refused "a placement of one stretch" --areas vlastni:0.5
  start_program --orbit halley --areas vlastni:0.95,0.2:0.1
  check "the lesson's link opens the window filling the 1920 × 1080 screen" test -n "$(window_sized 1920x1080)"
  placed_drag_two
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
}
