# A wireless presenter's sequence on the window at --scale 1 (Page Down, Page Down, → five times,
# Page Down, B, B, Page Up), looked at after each key, for the Linux and the Wine end-to-end
# tests. Sourced after common.sh (or wine-common.sh) once the program's windows are up.

key() { xdotool key --clearmodifiers "$1"; sleep 0.3; }
window() { convert "$shots/$1.png" -crop "800x600+$ox+$oy" +repage "$shots/$1-window.png"; }
same() { test "$(compare -metric AE "$shots/$1-window.png" "$shots/$2-window.png" null: 2>&1)" = 0; }
look() { shot "$1"; window "$1"; }

presenter_sequence() {
  look 0-start

  key Next                 # Start
  sleep 1.5
  key Next                 # Pauza
  look 1-paused
  sleep 0.5
  look 1-still
  check "Page Down started the revolution" eval '! same 0-start 1-paused'
  check "and Page Down paused it" same 1-paused 1-still
  for _ in 1 2 3 4 5; do key Right; done
  look 2-stepped
  check "→ moved the paused planet" eval '! same 1-paused 2-stepped'
  sleep 0.5
  look 2-still
  check "and it stays paused after the steps" same 2-stepped 2-still
  key Next                 # Pokračovat
  sleep 0.5
  look 3-running
  check "Page Down runs it on" eval '! same 2-stepped 3-running'
  key b
  look 4-blank
  check "B blanks the whole window" test "$(count 4-blank '#000000')" -eq 480000
  sleep 0.5
  look 4-still
  check "the animation holds while blank" same 4-blank 4-still
  key b
  look 5-back
  check "B again brings the picture back" test "$(count 5-back '#000000')" -lt 50000
  key Prior                # Stop
  look 6-stopped
  sleep 0.5
  look 6-still
  check "Page Up stopped the animation" same 6-stopped 6-still
  check "the picture stays after Stop" eval '! same 0-start 6-stopped && [ "$(count 6-stopped "#000000")" -lt 50000 ]'
}
