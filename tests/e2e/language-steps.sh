# The program in a language, at its designed size (--scale 1): the commentary's first caption on
# the screen and a revolution, for the Linux and the Wine end-to-end tests. Sourced after
# common.sh (or wine-common.sh), with the program started and $language its code.

# The caption band of the screen (404 × 44 at (212, 4) of the window) is the golden one.
caption_is() {   # caption_is <golden band.png>
  shot 1-caption
  convert "$shots/1-caption.png" -crop "404x44+$((ox + 212))+$((oy + 4))" +repage "$shots/band.png"
  test "$(compare -metric AE "$shots/band.png" "$1" null: 2>&1)" = 0
}
# Whether a revolution has drawn the orange, green and red areas.
areas_drawn() {
  shot 2-revolution
  [ "$(count 2-revolution '#FF8000')" -gt 5000 ] && [ "$(count 2-revolution '#00D049')" -gt 5000 ] &&
    [ "$(count 2-revolution '#FF0000')" -gt 5000 ]
}

# The loudspeaker shows the first caption, the golden band; then a revolution at the fast speed,
# and the close glyph ends the program. <what> names the language's choice in the checks.
caption_and_revolution() {   # caption_and_revolution <golden band.png> <what>
  click $(place imgVyklad)   # the loudspeaker
  check "$2 the first caption is the $language one" wait_until 20 caption_is "$1"
  click $(place trbRychlost 0.9 0.5)   # the speed track bar to fast
  click $(place btnStart)
  check "a revolution drew the orange, green and red areas" wait_until 60 areas_drawn
  click $(place Image1)   # the close glyph
  check "the program ended with status 0" ended_with_status_0
}
