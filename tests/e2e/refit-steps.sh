# The main window after the screen changed under it, for the Linux and the Wine end-to-end tests.
# Sourced after common.sh (or wine-common.sh); s is the window's scale, ox, oy its place.

# A click in the middle of the layout unit (x, y).
unit_click() {
  xdotool mousemove "$(awk -v u="$1" -v s="$s" -v o="$ox" 'BEGIN { printf "%d", o + (u + 0.5) * s }')" \
    "$(awk -v u="$2" -v s="$s" -v o="$oy" 'BEGIN { printf "%d", o + (u + 0.5) * s }')"
  sleep 0.1; xdotool click 1; sleep 0.3
}
# Checks that the main window fits the W × H screen at scale s, centred at (ox, oy), and the
# backdrop covers it. The window manager reacts to the new screen too, and may move the windows
# for a moment: the state counts once it has held for half a second, within twelve seconds.
fits() {
  local w=$1 h=$2 size held=0 main= place= backdrop=
  size=$(awk -v s="$s" 'BEGIN { printf "%dx%d", 800 * s, 600 * s }')
  for _ in $(seq 48); do
    main=$(window_sized "$size")
    place=$([ -n "$main" ] && xdotool getwindowgeometry "$main" | awk '/Position:/ { print $2 }')
    backdrop=$(window_sized "${w}x${h}")
    if [ -n "$main" ] && [ "$place" = "$ox,$oy" ] && [ -n "$backdrop" ]; then
      held=$((held + 1)); [ "$held" -ge 2 ] && break
    else
      held=0
    fi
    sleep 0.25
  done
  check "at $w × $h the main window fits the screen at $s times its size" test -n "$main"
  check "at $w × $h it is centred, at ($ox, $oy), not at ($place)" test "$place" = "$ox,$oy"
  check "at $w × $h the backdrop covers the screen" test -n "$backdrop"
}
