#!/usr/bin/env bash
# The Windows program under Wine in the language of the user's locale, as Wine gives it to
# Windows' own languages: the commentary's first caption is that language's golden band
# (caption-band-<language>.png of the program tests), and a revolution runs.
# Run by CTest inside tools/with-xserver.sh --wm.
# Usage: language.sh <zakon2.exe> <Wine prefix> <folder for screenshots> <locale> <language> <golden folder>
set -uo pipefail

locale=$4
language=$5
golden=$6
source "$(dirname "$0")/wine-common.sh" "$1" "$2" "$3"
export LANG=$locale LC_ALL=$locale
program_language=()

# Windows itself sets no LANG: with the POSIX locale's variables emptied in the Windows
# environment (each word apart, for Wine passes them to cmd unquoted), the console's help
# follows the display languages Wine gives Windows, as --lang does.
help=$(wine cmd /c set 'LANG=&&' set 'LC_ALL=&&' set 'LC_MESSAGES=&&' set 'LANGUAGE=&&' \
  "Z:${program//\//\\}" --help 2>&1 | tr -d '\r')
chosen=$(wine "$program" --lang "$language" --help 2>&1 | tr -d '\r')
check "without LANG, as on Windows, the help is the $language one" test "$help" = "$chosen"

start_program --scale 1   # the designed size: a client pixel is a layout unit
click $(place imgVyklad)   # the loudspeaker: no sound device here, the captions follow the clock
sleep 1
shot 1-caption
convert "$shots/1-caption.png" -crop "404x44+$((ox + 212))+$((oy + 4))" +repage "$shots/band.png"
check "under $locale the first caption is the $language one" \
  test "$(compare -metric AE "$shots/band.png" "$golden/caption-band-$language.png" null: 2>&1)" -eq 0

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
