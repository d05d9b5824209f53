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
source "$(dirname "$0")/../e2e/language-steps.sh"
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
# No sound device here: the captions follow the clock.
caption_and_revolution "$golden/caption-band-$language.png" "under $locale"
exit $((failures > 0))
