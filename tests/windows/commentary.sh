#!/usr/bin/env bash
# The spoken commentary of the Windows program under Wine. Wine plays through ALSA: in a
# temporary HOME, an .asoundrc makes ALSA's default device a file PCM that writes what it
# plays to a file. Run by CTest inside tools/with-xserver.sh --wm.
# Usage: commentary.sh <zakon2.exe> <Wine prefix> <folder for screenshots and the audio file>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
recording=$shots/audio.raw
rm -f "$recording"
cat >"$home/.asoundrc" <<ASOUND
pcm.!default {
  type file
  slave.pcm "null"
  file "$recording"
  format "raw"
}
ASOUND
export HOME=$home

start_program --scale 1   # the designed size: a client pixel is a layout unit
click $(place imgVyklad)   # the loudspeaker
sleep 3
click $(place Image1)    # the close glyph
check "the program ended with status 0" ended_with_status_0
check "it did not report a missing sound device" test "$(grep -c 'silent' "$shots/program-output.txt")" -eq 0

# The file holds what Wine played, 16-bit samples: more than a tenth of a second of them loud,
# not only the silence an open device plays.
python3 - "$recording" <<'PY'
import array, sys
played = array.array('h', open(sys.argv[1], 'rb').read())
loud = sum(1 for s in played if abs(s) > 1000)
print(f"{len(played)} samples written, {loud} of them loud")
sys.exit(0 if loud > 4410 else 1)
PY
check "the commentary's samples arrived at the sound device" test $? -eq 0

echo "screenshots and the recording in $shots"
exit $((failures > 0))
