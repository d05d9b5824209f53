# A wireless presenter's sequence on the window at --scale 1 (Page Down, Page Down, → five times,
# Page Down, B, B, Page Up), looked at after each key, for the Linux and the Wine end-to-end
# tests. Sourced after common.sh (or wine-common.sh) once the program's windows are up.

key() { xdotool key --clearmodifiers "$1"; }
window() { convert "$shots/$1.png" -crop "800x600+$ox+$oy" +repage "$shots/$1-window.png"; }
same() { test "$(compare -metric AE "$shots/$1-window.png" "$shots/$2-window.png" null: 2>&1)" = 0; }
look() { shot "$1"; window "$1"; }
# Whether the window is no longer what screenshot <before> shows: differs_from <before> <name>.
differs_from() { look "$2"; ! same "$1" "$2"; }
# Whether the window holds still: two looks half a second apart, the second <name>, the same.
holds_still() { look "$1-before"; sleep 0.5; look "$1"; same "$1-before" "$1"; }
# Whether the window shows that many black pixels, fewer or more: black <name> <test operator> <count>.
black() { look "$1"; [ "$(count "$1" '#000000')" "$2" "$3" ]; }

# Each key's effect is waited for, as slowly as the machine shows it.
presenter_sequence() {
  look 0-start

  key Next                 # Start
  check "Page Down started the revolution" wait_until 10 differs_from 0-start 1-running
  key Next                 # Pauza
  check "and Page Down paused it" wait_until 10 holds_still 1-paused
  for _ in 1 2 3 4 5; do key Right; done
  check "→ moved the paused planet" wait_until 10 differs_from 1-paused 2-stepped
  check "and it stays paused after the steps" wait_until 10 holds_still 2-still
  key Next                 # Pokračovat
  check "Page Down runs it on" wait_until 10 differs_from 2-still 3-running
  key b
  check "B blanks the whole window" wait_until 10 black 4-blank -eq 480000
  check "the animation holds while blank" holds_still 4-still
  key b
  check "B again brings the picture back" wait_until 10 black 5-back -lt 50000
  key Prior                # Stop
  check "Page Up stopped the animation" wait_until 10 holds_still 6-stopped
  check "the picture stays after Stop" eval '! same 0-start 6-stopped && [ "$(count 6-stopped "#000000")" -lt 50000 ]'
}
