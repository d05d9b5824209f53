#!/usr/bin/env bash
# The program in a language chosen by the user's locale, or by --lang over it: the commentary's
# first caption, on the real screen, is that language's golden band (the program tests draw it
# at the start: caption-band-<language>.png; Czech's is main-first-caption.png's band), and a
# revolution runs.
# Run by CTest inside tools/with-xserver.sh.
# Usage: language.sh <zakon2> <golden folder> <locale> <language> [options…] <folder for screenshots>
set -uo pipefail

program=$1
golden=$2
locale=$3
language=$4
options=("${@:5:$#-5}")
shots=${!#}
source "$(dirname "$0")/common.sh"

if [ "$language" = cs ]; then
  convert "$golden/main-first-caption.png" -crop 404x44+212+4 +repage "$shots/golden-band.png"
else
  cp "$golden/caption-band-$language.png" "$shots/golden-band.png"
fi

use_discarding_sound_device
LANG=$locale LC_ALL= LC_MESSAGES= LANGUAGE= "$program" --scale 1 "${options[@]}" 2>"$shots/stderr.txt" &
pid=$!
wait_for_windows

click $(place imgVyklad)   # the loudspeaker
sleep 1
shot 1-caption
convert "$shots/1-caption.png" -crop "404x44+$((ox + 212))+$((oy + 4))" +repage "$shots/band.png"
check "under LANG=$locale ${options[*]} the first caption is the $language one" \
  test "$(compare -metric AE "$shots/band.png" "$shots/golden-band.png" null: 2>&1)" -eq 0

click $(place trbRychlost 0.9 0.5)   # the speed track bar to fast
click $(place btnStart)
sleep 9
click $(place btnPauza)
shot 2-revolution
check "a revolution drew the orange, green and red areas" \
  test "$(count 2-revolution '#FF8000')" -gt 5000 -a "$(count 2-revolution '#00D049')" -gt 5000 -a \
  "$(count 2-revolution '#FF0000')" -gt 5000

click $(place Image1)   # the close glyph
check "the program ended with status 0" ended_with_status_0
exit $((failures > 0))
