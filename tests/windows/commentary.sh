#!/usr/bin/env bash
# The spoken commentary of the Windows program under Wine. Wine plays through ALSA: in a
# temporary HOME, an .asoundrc makes ALSA's default device write what it plays to a file
# (own_home_recording_to). Run by CTest inside tools/with-xserver.sh --wm.
# Usage: commentary.sh <zakon2.exe> <Wine prefix> <folder for screenshots and the audio file>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"

recording=$shots/audio.raw
own_home_recording_to "$recording"

# Whether the file holds, of what Wine played (16-bit stereo at 48 000 Hz), more than a tenth of
# a second loud, not only the silence an open device plays. The file grows as Wine plays.
played_loud() {
  python3 - "$recording" <<'PY'
import array, os, sys
data = open(sys.argv[1], 'rb').read() if os.path.exists(sys.argv[1]) else b''
played = array.array('h', data[:len(data) // 2 * 2])
loud = sum(1 for s in played if abs(s) > 1000)
print(f"{len(played)} samples written, {loud} of them loud")
sys.exit(0 if loud > 9600 else 1)
PY
}

start_program --scale 1   # the designed size: a client pixel is a layout unit
click $(place imgVyklad)   # the loudspeaker
check "the commentary's samples arrived at the sound device" wait_until 30 eval 'played_loud >/dev/null'
played_loud
click $(place Image1)    # the close glyph
check "the program ended with status 0" ended_with_status_0
check "it did not report a missing sound device" test "$(grep -c 'silent' "$shots/program-output.txt")" -eq 0

echo "screenshots and the recording in $shots"
exit $((failures > 0))
