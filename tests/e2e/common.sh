# Shared by the end-to-end scripts (sourced): checks, the screen, screenshots and waiting for
# the program. The script sets $shots, the folder for its screenshots, before sourcing this.

failures=0
check() {   # check <description> <command…>
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

mkdir -p "$shots"
rm -f "$shots"/*.png

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
# The main window's origin on the screen when it is shown at its designed size, centred: the
# scripts start the program with --scale 1, so that a client pixel is a layout unit (fitted.sh
# drives it at the scale that fits the screen).
ox=$(((screen_w - 800) / 2))
oy=$(((screen_h - 600) / 2))

# Ends the script as failed unless the screen is WxH: a test that depends on the screen's size.
needs_screen() {
  [ "${screen_w}x${screen_h}" = "$1" ] && return
  echo "FAILED: this test needs a ${1/x/ × } screen, not ${screen_w} × ${screen_h}"
  exit 1
}

shot() { import -window root "$shots/$1.png"; }
# The colour of one screen pixel of a screenshot, as #RRGGBB.
pixel() { convert "$shots/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | sed 's/^/#/'; }

# The main window's controls, by name, as its layout places them (MainLayout[btnStart] is
# "Left Top Width Height" in layout units): generated from res/Main.form by the build, which
# names the files in $ZAKON_MAIN_LAYOUT (CTest sets it).
source "${ZAKON_MAIN_LAYOUT:?names the generated control places, without .sh}.sh"
# The layout unit in the middle of a control, or at fractions of its width and height from its
# top left: place <control> [fx fy] prints "x y".
place() {
  local l t w h
  read -r l t w h <<<"${MainLayout[$1]:?no control $1 in the layout}"
  awk -v l="$l" -v t="$t" -v w="$w" -v h="$h" -v fx="${2:-0.5}" -v fy="${3:-0.5}" \
    'BEGIN { printf "%d %d\n", l + int(w * fx), t + int(h * fy) }'
}
# The same place on the screen, the window shown at its designed size at $ox, $oy.
at() { local x y; read -r x y <<<"$(place "$@")"; echo $((ox + x)) $((oy + y)); }

# The main window's client pixel (x, y), with the window at $ox, $oy: a click there,
# and how many pixels of a screenshot have exactly a colour inside the main window.
click() { xdotool mousemove $((ox + $1)) $((oy + $2)); sleep 0.1; xdotool click 1; sleep 0.3; }
count() {
  convert "$shots/$1.png" -crop "800x600+$ox+$oy" +repage -fill white -opaque "$2" -fill black +opaque white \
    -format '%[fx:round(mean*w*h)]' info:
}

# The program's shown window of the given size (WxH), and the states it asked the window manager for.
window_sized() {
  xdotool search --onlyvisible --class zakon2 | while read -r w; do
    case "$(xdotool getwindowgeometry "$w")" in *" $1"*) echo "$w" ;; esac
  done | head -n1
}
net_wm_state() { xprop -id "$1" _NET_WM_STATE; }

# The program the script tests ($program): run_program runs it to its end with the options,
# start_program starts it with them, its process id in $pid, and waits for its windows
# (wine-common.sh runs the Windows program instead).
run_program() { "$program" "$@"; }
start_program() {
  "$program" "$@" &
  pid=$!
  wait_for_windows
}
# A value the program does not know: run with the options, it ends with status 2 and one line
# on its error output, kept in err.txt. refused <what is refused> <options…>
refused() {
  local what=$1 status
  shift
  run_program "$@" >"$shots/out.txt" 2>"$shots/err.txt"
  status=$?
  check "$what ends with status 2" test "$status" = 2
  check "and one line saying so" test "$(wc -l <"$shots/err.txt")" = 1
  cat "$shots/err.txt"
}

# The program the script started, its process id in $pid: whether it still runs, and waiting for
# it to end. ended_with_status_0 waits up to $end_wait_seconds, then kills it and says so; its
# status is the program's.
end_wait_seconds=1
alive() { kill -0 "$pid" 2>/dev/null; }
ended_with_status_0() {
  for _ in $(seq $((end_wait_seconds * 20))); do alive || break; sleep 0.05; done
  if alive; then kill "$pid"; wait "$pid" 2>/dev/null; echo "still running"; return 1; fi
  wait "$pid"
}

# A sound device that takes the sound and keeps none of it, so that the program has sound and
# says nothing about a missing device. SDL's disk driver announces itself on stderr: those two
# lines are SDL's, not the program's, and program_stderr leaves them out of the file given.
use_discarding_sound_device() { export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null; }
program_stderr() {
  grep -v -e '^CRITICAL: You are using the SDL disk i/o audio driver!$' \
    -e '^CRITICAL:  Writing to file \[/dev/null\]\.$' "$1"
}

# Runs the command every tenth of a second until it succeeds, for at most that many seconds;
# fails if it never did: wait_until <seconds> <command…>.
wait_until() {
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.1
  done
}

# Whether the screen shows a frame of the program, the form's own colour, and holds still: two
# screenshots a fifth of a second apart are the same.
screen_settled() {
  shot settling-1
  sleep 0.2
  shot settling-2
  [ "$(convert "$shots/settling-2.png" -fill white -opaque '#F7F7EF' -fill black +opaque white \
         -format '%[fx:mean*w*h > 10000]' info:)" = 1 ] &&
    [ "$(compare -metric AE "$shots/settling-1.png" "$shots/settling-2.png" null: 2>&1)" = 0 ]
}

# Screenshot <name> once the screen holds still.
still_shot() {
  wait_until 30 screen_settled || echo "the screen did not settle for $1"
  mv "$shots/settling-2.png" "$shots/$1.png"
  rm -f "$shots"/settling-*.png
}

# Does what the command does (a click, a key) and waits until the screen shows it: changed from
# before, and still. Says so where that does not come: showing <command…>.
showing() {
  shot settling-before
  "$@"
  wait_until 30 eval 'screen_settled && [ "$(compare -metric AE "$shots/settling-before.png" \
    "$shots/settling-2.png" null: 2>&1)" != 0 ]' || echo "the screen did not change after: $*"
  rm -f "$shots"/settling-*.png
}

# Waits until the program's windows are on the screen and its frame is drawn and still: at a
# busy machine's pace, not a fixed while. Says so where that does not come.
wait_for_windows() {
  wait_until 30 eval '[ -n "$(xdotool search --onlyvisible --class zakon2 2>/dev/null)" ]' ||
    echo "no window of the program came"
  wait_until 30 screen_settled || echo "the program's screen did not settle"
  rm -f "$shots"/settling-*.png
}

# Sets the X server's one output to a mode of W × H, made up for it (once for each size).
resolution() {
  local w=$1 h=$2 output
  output=$(xrandr | awk '/ connected/ { print $1; exit }')
  xrandr --newmode "${w}x${h}_test" 60 "$w" $((w + 8)) $((w + 16)) $((w + 24)) "$h" $((h + 1)) $((h + 2)) $((h + 3)) 2>/dev/null
  xrandr --addmode "$output" "${w}x${h}_test" 2>/dev/null
  xrandr --output "$output" --mode "${w}x${h}_test"
}
