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
source "$(dirname "$0")/language-steps.sh"

if [ "$language" = cs ]; then
  convert "$golden/main-first-caption.png" -crop 404x44+212+4 +repage "$shots/golden-band.png"
else
  cp "$golden/caption-band-$language.png" "$shots/golden-band.png"
fi

use_discarding_sound_device
LANG=$locale LC_ALL= LC_MESSAGES= LANGUAGE= "$program" --scale 1 "${options[@]}" 2>"$shots/stderr.txt" &
pid=$!
wait_for_windows

caption_and_revolution "$shots/golden-band.png" "under LANG=$locale${options[*]:+ ${options[*]}}"
exit $((failures > 0))
