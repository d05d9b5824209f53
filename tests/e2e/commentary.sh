#!/usr/bin/env bash
# The spoken commentary end to end: the real program with SDL's disk audio driver, which
# writes what would be played to a file. Run by CTest inside tools/with-xserver.sh.
# Usage: commentary.sh <zakon2> <recording.wav> <folder for screenshots and the audio file>
set -uo pipefail

program=$1
recording=$2
shots=$3
source "$(dirname "$0")/common.sh"
rm -f "$shots"/audio.raw
# Pixels of a colour in the loudspeaker button (client 624, 13, up to 32 × 32) in a screenshot:
# red under the pointer while silent, blue while the commentary plays (a lighter blue under the
# pointer).
in_speaker() { # screenshot colour
  convert "$shots/$1.png" -crop "32x32+$((ox + 624))+$((oy + 13))" +repage -fill white -opaque "$2" \
    -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}
red_in_speaker() { in_speaker "$1" '#FF0000'; }
blue_in_speaker() { in_speaker "$1" '#0050D0'; }
light_blue_in_speaker() { in_speaker "$1" '#3C8CFF'; }

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$shots/audio.raw"
"$program" --scale 1 2>"$shots/stderr.txt" &
pid=$!
wait_for_windows

xdotool mousemove $((ox + 638)) $((oy + 27)); sleep 0.5
shot 1-hover
check "the loudspeaker turns red under the pointer" test "$(red_in_speaker 1-hover)" -gt 30
xdotool mousemove $((ox + 300)) $((oy + 300)); sleep 0.5
shot 2-away
check "and black again when the pointer leaves" test "$(red_in_speaker 2-away)" -eq 0

xdotool mousemove $(at imgVyklad) click 1
sleep 1.5
shot 3-clicked
check "right after the click, under the pointer, it shows that it plays" \
  test "$(light_blue_in_speaker 3-clicked)" -gt 30 -a "$(red_in_speaker 3-clicked)" -eq 0
xdotool mousemove $((ox + 300)) $((oy + 300)); sleep 0.5
shot 3-playing
check "it turns blue while the commentary plays, the pointer away" \
  test "$(blue_in_speaker 3-playing)" -gt 30 -a "$(red_in_speaker 3-playing)" -eq 0
xdotool mousemove $(at imgVyklad) click 1   # again: stops it
sleep 1
xdotool mousemove $((ox + 300)) $((oy + 300)); sleep 0.5
shot 4-stopped
check "and black once stopped" test "$(red_in_speaker 4-stopped)" -eq 0 -a "$(blue_in_speaker 4-stopped)" -eq 0
xdotool mousemove $(at imgVyklad) click 1   # once more: starts over from the beginning
sleep 1.5
xdotool mousemove $(at Image1) click 1   # the close glyph
check "the program ended with status 0" ended_with_status_0

python3 - "$recording" "$shots/audio.raw" <<'PY'
import struct, sys

def data_chunk(wav):
    pos = 12
    while pos + 8 <= len(wav):
        tag, size = wav[pos:pos + 4], struct.unpack('<I', wav[pos + 4:pos + 8])[0]
        if tag == b'data':
            return wav[pos + 8:pos + 8 + size]
        pos += 8 + size + (size & 1)
    raise SystemExit('no data chunk in the recording')

samples = data_chunk(open(sys.argv[1], 'rb').read())
played = open(sys.argv[2], 'rb').read()
# Found by its first sounds: the device plays silence before the click, as the recording begins.
lead = (len(samples) - len(samples.lstrip(b'\0'))) // 2 * 2
start = samples[lead:lead + 8192]
first = played.find(start)
second = played.find(start, first + 1) if first >= 0 else -1
first, second = (first - lead, second - lead) if second >= 0 else (first, second)
failures = 0
def check(what, ok):
    global failures
    print(('ok: ' if ok else 'FAILED: ') + what)
    failures += not ok

check('the click played the recording from its beginning', first >= 0)
check('the third click started it over', second > first >= 0)
if second > first >= 0:
    run = played[first:second].rstrip(b'\0')
    check('the first playing was the recording itself, unmixed, until the second click',
          len(run) > 44100 and samples.startswith(run))
    check('the second click stopped it: silence until the third', second - first - len(run) > 44100)
    rest = played[second:].rstrip(b'\0')
    check('the second playing is the recording, cut off when the program ended',
          len(rest) > 44100 and samples.startswith(rest) and len(rest) < len(samples) // 4)
sys.exit(1 if failures else 0)
PY
[ $? -eq 0 ] || failures=$((failures + 1))

exit $((failures > 0))
