# The panel "Prozkoumat" on a 1920 × 1080 screen, for the Linux and the Wine end-to-end tests: a
# lesson's link opens it with Halley's comet in six areas, the window filling the screen; the E
# key opens it and its own controls make the same choice, the same picture and table; a
# revolution at the fast speed grows six bars of one length; closing the panel gives back the
# 1440 × 1080 window, whose close glyph then ends the program; a value the program does not
# know gets one line and status 2. Sourced after common.sh (or wine-common.sh) and panel.sh.

explore_steps() {   # explore_steps <seconds a revolution may take>
  refused "an unknown orbit" --orbit halleyova
  # The list shows the bodies in the order the refusal names them.
  local halley_row
  halley_row=$(body_row halley "$(cat "$shots/err.txt")") || failures=$((failures + 1))

  start_program --orbit halley --areas 6
  shot 1-link
  check "the lesson's link opens the window filling the 1920 × 1080 screen" test -n "$(window_sized 1920x1080)"
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

  start_program
  panel_by_hand_as_link "$halley_row"
  panel_revolution "$1"
  panel_close
  check "closed, the window is 1440 × 1080 again" wait_until 20 eval '[ -n "$(window_sized 1440x1080)" ]'
  shot 3-closed
  panel_closed_quit
}
