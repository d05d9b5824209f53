#!/usr/bin/env bash
# The Windows program under Wine when the screen takes another resolution (xrandr), of which
# Wine sends no message: the backdrop and the main window fit each new screen, centred, and the
# close glyph answers at its new place. Run by CTest inside
# tools/with-xserver.sh --wm --screen 1920x1080x24, in a prefix of its own whose Wine server
# starts on that screen.
# Usage: refit.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"
needs_screen 1920x1080
HOME=$(mktemp -d)   # without ALSA settings: no sound device here
export HOME
wine_sh=$(dirname "$0")/../../tools/wine.sh
"$wine_sh" "$prefix" --start-server
trap 'rm -rf "$HOME"; "$wine_sh" "$prefix" --stop-server' EXIT

# Checks that the main window fits the W × H screen at scale s, centred at (ox, oy), and the
# backdrop covers it. The window manager moves the windows too: the state counts once it has held
# for half a second, within twelve seconds.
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
  check "at $w × $h the main window is ${size/x/ × }" test -n "$main"
  check "at $w × $h it is centred, at ($ox, $oy), not at ($place)" test "$place" = "$ox,$oy"
  check "at $w × $h the backdrop covers the screen" test -n "$backdrop"
}
# A click in the middle of the layout unit (x, y) at scale s.
unit_click() {
  xdotool mousemove "$(awk -v u="$1" -v s="$s" -v o="$ox" 'BEGIN { printf "%d", o + (u + 0.5) * s }')" \
    "$(awk -v u="$2" -v s="$s" -v o="$oy" 'BEGIN { printf "%d", o + (u + 0.5) * s }')"
  sleep 0.1; xdotool click 1; sleep 0.3
}

start_program
s=1.8 ox=240 oy=0
fits 1920 1080
shot 1-start

resolution 1600 900
s=1.5 ox=200 oy=0
fits 1600 900
shot 2-smaller

resolution 1920 1080
s=1.8 ox=240 oy=0
fits 1920 1080
shot 3-larger

unit_click $(place Image1)   # the close glyph
check "the close glyph at its new place ends the program with status 0" ended_with_status_0

echo "screenshots in $shots"
exit $((failures > 0))
