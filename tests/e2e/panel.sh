# The panel "Prozkoumat" on a 1920 × 1080 screen, where the open window fills it: clicks by layout
# unit and the length of each area's bar, for the Linux and the Wine end-to-end tests. Sourced
# after common.sh (or wine-common.sh), with $shots set: it ends the script unless the screen is
# 1920 × 1080.

needs_screen 1920x1080
# The open window's scale: 1067 units across 1920 pixels.
s=$(awk 'BEGIN { printf "%.10f", 1920 / 1067 }')
px() { awk -v u="$1" -v s="$s" 'BEGIN { printf "%d", int(u * s + 0.5) }'; }
click_at_unit() { xdotool mousemove "$(px "$1")" "$(px "$2")"; sleep 0.1; xdotool click 1; sleep 0.3; }
# The areas' colours in the panel's order, as #RRGGBB.
colours=(E69F00 332288 009E73 D55E00 0072B2 CC6677)
# The table's first row as the layout places it; the others follow a row's height apart.
read -r bar_left bar_top bar_longest bar_height <<<"${MainLayout[shpSloupec1]}"
read -r _ _ _ row_pitch <<<"${MainLayout[lblCas1]}"
full=$(( $(px $((bar_left + bar_longest))) - $(px "$bar_left") ))
# How many pixels of row i's bar (0-based) along its middle line have the row's colour.
bar_length() {
  local y=$(( $(px $((bar_top + $2 * row_pitch + bar_height / 2))) ))
  local x=$(px "$bar_left")
  convert "$shots/$1.png" -crop "${full}x1+${x}+${y}" +repage -fill white -opaque "#${colours[$2]}" \
    -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}
bar_lengths() { for i in 0 1 2 3 4 5; do echo -n "$(bar_length "$1" "$i") "; done; }

# The fast speed, Start, and a revolution of Halley's comet in six areas watched by its bars,
# at most `seconds` long: checks that the six bars have one length, the full one, but the one
# the planet sweeps anew in the next revolution.
panel_revolution() {
  local seconds=$1 l t w h
  read -r l t w h <<<"${MainLayout[trbRychlost]}"
  click_at_unit $((l + w * 9 / 10)) $((t + h / 2))   # the speed slider's right end: fast
  read -r l t w h <<<"${MainLayout[btnStart]}"
  click_at_unit $((l + w / 2)) $((t + h / 2))
  for _ in $(seq "$seconds"); do
    sleep 1
    shot 2-revolution
    read -r -a lengths <<<"$(bar_lengths 2-revolution)"
    [ "${lengths[5]}" -ge $((full - 1)) ] && break
  done
  echo "bars: ${lengths[*]} of $full"
  local full_bars=0 n
  for n in "${lengths[@]}"; do [ "$n" -ge $((full - 1)) ] && [ "$n" -le "$full" ] && full_bars=$((full_bars + 1)); done
  check "after a revolution the six bars have one length, the full one, but the one being swept again" \
    test "$full_bars" -ge 5
}

# The height of a row of the open list of orbits, as the layout declares it.
item_height=$(awk '/object lstDraha:/ { found = 1 } found && /ItemHeight/ { print $3; exit }' \
  "$(dirname "${BASH_SOURCE[0]}")/../../res/Main.form")

# The row of the list of orbits that shows the body of that key, 0-based, from the program's
# refusal of an unknown orbit, which names the known ones in the list's order after its last
# colon, in any language.
body_row() {
  local known=${2##*: }
  known=${known%% (*}
  local i=0 key
  for key in ${known//,/ }; do
    [ "$key" = "$1" ] && { echo "$i"; return; }
    i=$((i + 1))
  done
  echo "no body $1 in: $2" >&2
  return 1
}

# Halley's comet in six areas chosen with the open panel's own controls, as a teacher does: the
# list opened and Halley's row in it (row $1), then "Celá dráha" (whose slider
# stands at six areas).
panel_choose_halley_6() {
  local l t w h
  read -r l t w h <<<"${MainLayout[lstDraha]}"
  showing click_at_unit $((l + w / 2)) $((t + h / 2))
  # The open list lies under the box: its frame, then the rows.
  showing click_at_unit $((l + w / 2)) $((t + h + 2 + $1 * item_height + item_height / 2))
  read -r l t w h <<<"${MainLayout[chbCelaDraha]}"
  showing click_at_unit $((l + 8)) $((t + h / 2))
}

# How many pixels differ between two screenshots within the orbit picture and the panel's table.
picture_and_table_differ() {
  local region l t w h n=0 d
  for region in imgPaint table; do
    # The table: its heading, twelve rows at most and the largest difference under them.
    if [ "$region" = table ]; then
      local rl rt rw rh
      read -r l t _ _ <<<"${MainLayout[lblCas]}"
      read -r l _ _ _ <<<"${MainLayout[shpBarva1]}"
      read -r rl rt rw rh <<<"${MainLayout[lblRozdil]}"
      w=$((rl + rw - l)) h=$((rt + rh - t))
    else
      read -r l t w h <<<"${MainLayout[$region]}"
    fi
    local crop="[$(px "$w")x$(px "$h")+$(px "$l")+$(px "$t")]"
    d=$(compare -metric AE "$shots/$1.png$crop" "$shots/$2.png$crop" null: 2>&1)
    n=$((n + ${d%% *}))
  done
  echo "$n"
}

# With the program just started, closed: E opens the panel filling the screen, and the choice
# made with its own controls shows the picture and table of the lesson's link (screenshot 1-link).
# $1: Halley's row in the list.
panel_by_hand_as_link() {
  showing xdotool key e
  check "the E key opens the window filling the 1920 × 1080 screen" test -n "$(window_sized 1920x1080)"
  panel_choose_halley_6 "$1"
  shot 1-chosen
  local differing
  differing=$(picture_and_table_differ 1-link 1-chosen)
  check "the panel's controls choose the link's picture and table ($differing pixels differ)" test "$differing" = 0
}

# The opener: the panel closes and the window narrows, the animation going on.
panel_close() {
  local l t w h
  read -r l t w h <<<"${MainLayout[btnProzkoumat]}"
  click_at_unit $((l + w / 2)) $((t + h / 2))
}

# Then the close glyph, in the closed window (1.8 times the layout at (240, 0)), ends the program:
# the window's clicks still reach it after the window has narrowed.
panel_closed_quit() {
  local x y
  read -r x y <<<"$(place Image1)"
  xdotool mousemove "$(awk -v u="$x" 'BEGIN { printf "%d", 240 + (u + 0.5) * 1.8 }')" \
    "$(awk -v u="$y" 'BEGIN { printf "%d", (u + 0.5) * 1.8 }')"
  sleep 0.1; xdotool click 1
  check "closed, the close glyph ends the program with status 0" ended_with_status_0
}
