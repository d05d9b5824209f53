# The forces and the tick at each area's start, for the Linux and the Wine end-to-end tests: the
# program at --scale 1, the panel opened with E, the whole period in six, the force that does not
# point to the sun chosen by the keys in its list, the tick switched on with its box, the fast
# speed, Start, and A, which runs the revolution to its end at the aphelion and pauses there. The
# panel's sentence, its largest difference and its table are then read off the screen: they are
# the pixels of the golden frame of that very state (tests/app/golden/panel-nestredova-6.png),
# whose texts are named below. Then the box off and A once more: a revolution without the tick.
# Sourced after common.sh (or wine-common.sh), with $shots and $golden (the golden folder) set.

# What the golden frame's panel says.
golden_sentence="Plochy se liší: síla nemíří do Slunce."
golden_difference="Největší rozdíl 7,015 %"

# The open window's client origin on the screen, "x y".
open_origin() {
  local w
  w=$(window_sized 1067x600)
  [ -n "$w" ] || { echo "no window of 1067 × 600"; return 1; }
  xdotool getwindowgeometry "$w" | awk '/Position:/ { split($2, p, ","); print p[1], p[2] }'
}
# A click at the layout unit in the middle of a control of the open window, or at fractions of it.
click_open() { local x y; read -r x y <<<"$(place "$@")"; xdotool mousemove $((wx + x)) $((wy + y)); sleep 0.1; xdotool click 1; sleep 0.3; }
# Pixels that differ between the screenshot's and the golden frame's rectangle of a control.
differ_from_golden() {
  local l t w h d
  read -r l t w h <<<"${MainLayout[$2]}"
  d=$(compare -metric AE "$shots/$1.png[${w}x${h}+$((wx + l))+$((wy + t))]" \
    "$golden/panel-nestredova-6.png[${w}x${h}+${l}+${t}]" null: 2>&1)
  echo "${d%% *}"
}
# Whether the picture still moves: two screenshots of it a second apart differ.
picture_moves() {
  local l t w h
  read -r l t w h <<<"${MainLayout[imgPaint]}"
  shot moving-a; sleep 1; shot moving-b
  [ "$(compare -metric AE "$shots/moving-a.png[${w}x${h}+$((wx + l))+$((wy + t))]" \
    "$shots/moving-b.png[${w}x${h}+$((wx + l))+$((wy + t))]" null: 2>&1 | cut -d' ' -f1)" != 0 ]
}
# Waits up to $1 seconds for the picture to stand still.
wait_until_paused() { for _ in $(seq "$1"); do picture_moves || return 0; done; return 1; }

forces_sequence() {
  local seconds=$1 d
  showing xdotool key e
  read -r wx wy <<<"$(open_origin)"
  check "E opens the panel, the window 1067 × 600 at ($wx, $wy)" test -n "$wy"
  showing click_open chbCelaDraha 0.05 0.5
  # The list of forces by the keyboard: opened by a click, its last row by End, chosen by Enter.
  showing click_open lstSila
  showing xdotool key End
  showing xdotool key Return
  click_open chbZvukPlochy 0.05 0.5
  click_open trbRychlost 0.9 0.5
  click_open btnStart
  xdotool key a
  wait_until 10 picture_moves || echo "the picture did not move after A"
  check "A ran the revolution to its end and paused there" wait_until_paused "$seconds"
  shot forces-read
  for control in lblSila lblRozdil; do
    d=$(differ_from_golden forces-read "$control")
    check "$control reads as the golden frame's ($d pixels differ)" test "$d" = 0
  done
  echo "read: $golden_sentence / $golden_difference"
  d=$(differ_from_golden forces-read lblCas1)
  check "and the table's first row too ($d pixels differ)" test "$d" = 0
  # Off, and a revolution more: no tick in it.
  click_open chbZvukPlochy 0.05 0.5
  xdotool key a
  wait_until 10 picture_moves || echo "the picture did not move after A"
  check "A ran another revolution, without the tick" wait_until_paused "$seconds"
}

# The ticks in the samples written, 16-bit at $2 Hz with $3 channels: the bursts of sound, each
# far shorter than the gap after it. Prints their count and the gaps between them in ms.
ticks_written() {
  python3 - "$1" "$2" "$3" <<'PY'
import array, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
rate, channels = int(sys.argv[2]), int(sys.argv[3])
loud = [i // channels for i, s in enumerate(samples) if abs(s) > 1000]
bursts = []
for frame in loud:
    if not bursts or frame - bursts[-1][1] > rate // 20:   # 50 ms of quiet ends a burst
        bursts.append([frame, frame])
    bursts[-1][1] = frame
longest = max((b - a for a, b in bursts), default=0) * 1000 // rate
gaps = [(b[0] - a[0]) * 1000 // rate for a, b in zip(bursts, bursts[1:])]
print(len(bursts), longest, ' '.join(map(str, gaps)))
PY
}
