#!/usr/bin/env bash
# The force that does not point to the sun and the tick at each area's start in the Windows
# program under Wine, as on Linux: the panel reads as the golden frame of the same state, and the
# sound, which Wine plays through ALSA into a file (an .asoundrc in a temporary HOME makes ALSA's
# default device a file PCM), holds six ticks, one for each area of the revolution that ran with
# the tick on, none for the one after it. Run by CTest inside tools/with-xserver.sh --wm.
# Usage: forces.sh <zakon2.exe> <Wine prefix> <golden folder> <folder for screenshots and the audio file>
set -uo pipefail

golden=$3
source "$(dirname "$0")/wine-common.sh" "$1" "$2" "$4"
source "$(dirname "$0")/../e2e/forces-steps.sh"

recording=$shots/audio.raw
own_home_recording_to "$recording"

start_program --scale 1
# Under Wine a tick costs more: a revolution may take longer.
forces_sequence 90
click_open Image1
check "the program ended with status 0" ended_with_status_0
check "it did not report a missing sound device" test "$(grep -c 'silent' "$shots/program-output.txt")" -eq 0

read -r count longest gaps <<<"$(ticks_written "$recording" 48000 2)"
echo "ticks heard: $count, the longest ${longest} ms, the gaps between them (ms): $gaps"
check "six ticks, one for each area of the revolution with the tick on" test "$count" = 6
check "each a short tick" test "$longest" -lt 60

echo "screenshots in $shots"
exit $((failures > 0))
