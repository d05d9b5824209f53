#!/usr/bin/env bash
# The Windows program under Wine when the screen takes another resolution (xrandr), of which
# Wine sends no message: the backdrop and the main window fit each new screen, centred, and the
# close glyph answers at its new place. Run by CTest inside
# tools/with-xserver.sh --wm --screen 1920x1080x24, in a prefix of its own whose Wine server
# starts on that screen.
# Usage: refit.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"
needs_screen 1920x1080
source "$(dirname "$0")/../e2e/refit-steps.sh"
own_wine_server

start_program
s=1.8 ox=240 oy=0
fits 1920 1080
shot 1-start

resolution 1600 900
s=1.5 ox=200 oy=0
fits 1600 900
shot 2-smaller

resolution 1920 1080
s=1.8 ox=240 oy=0
fits 1920 1080
shot 3-larger

unit_click $(place Image1)   # the close glyph
check "the close glyph at its new place ends the program with status 0" ended_with_status_0

echo "screenshots in $shots"
exit $((failures > 0))
