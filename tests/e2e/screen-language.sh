#!/usr/bin/env bash
# The program opened in Slovak or in English by the user's locale, on a 1920 × 1080 screen: its
# first frame is, pixel for pixel, that language's golden of the program tests (the title drawn as
# text, every control's words, the readouts with the locale's decimal sign), and the close glyph
# ends it. Run by CTest inside tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: screen-language.sh <zakon2> <golden folder> <locale> <language> <folder for screenshots>
set -uo pipefail

program=$1
golden=$2
locale=$3
language=$4
shots=$5
source "$(dirname "$0")/common.sh"

use_discarding_sound_device
LANG=$locale LC_ALL= LC_MESSAGES= LC_NUMERIC= LANGUAGE= "$program" 2>"$shots/stderr.txt" &
pid=$!
wait_for_windows
sleep 1

# At scale 1.8 the window is 1440 × 1080, centred.
shot 1-first
convert "$shots/1-first.png" -crop 1440x1080+240+0 +repage "$shots/window.png"
check "under LANG=$locale the first frame is the $language golden main-first-frame-$language-1.8.png" \
  test "$(compare -metric AE "$shots/window.png" "$golden/main-first-frame-$language-1.8.png" null: 2>&1)" -eq 0

# The close glyph, units 776, 16, 10 × 10, at 1.8.
xdotool mousemove $((240 + 1406)) 38 click 1
check "the program ended with status 0" ended_with_status_0
exit $((failures > 0))
