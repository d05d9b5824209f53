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

# The recording as sox decodes it, at its 22050 Hz; the device plays at 44100 Hz, so SDL's
# converter puts the recording's samples at every other frame (within a few steps of its
# filter) and the frames between.
sox "$recording" -t raw -e signed-integer -b 16 -L "$shots/recording.raw"
python3 - "$shots/recording.raw" "$shots/audio.raw" <<'PY'
import array, sys

samples = array.array('h', open(sys.argv[1], 'rb').read())
played = array.array('h', open(sys.argv[2], 'rb').read())
LOUD, TOLERANCE, EDGE = 3000, 200, 64
lead = next(i for i, s in enumerate(samples) if abs(s) > LOUD)

def error(start, frames):
    return max(abs(played[start + 2 * k] - samples[k]) for k in frames)

# Where the recording starts in what was played after `after`, past half a second of silence
# (before the click, or after a stop): placed by its first loud sound, to the frame.
def find(after):
    quiet, at = 0, after
    while at < len(played) and quiet < 22050:
        quiet = quiet + 1 if played[at] == 0 else 0
        at += 1
    loud = next((i for i in range(at, len(played)) if abs(played[i]) > LOUD), None)
    if loud is None:
        return -1
    frames = range(lead, min(lead + 4000, len(samples)))
    candidates = [loud - 2 * lead + d for d in range(-8, 9) if loud - 2 * lead + d >= 0]
    start = min(candidates, key=lambda c: error(c, frames))
    return start if error(start, frames) <= TOLERANCE else -1

# How much of the recording `played[start:end]` is, silence after it left out: its frames at
# the device's rate, and whether they are the recording's from its beginning.
def run(start, end):
    while end > start and played[end - 1] == 0:
        end -= 1
    frames = (end - start) // 2
    return end - start, frames <= len(samples) and error(start, range(0, max(0, frames - EDGE))) <= TOLERANCE

first = find(0)
second = find(first) if first >= 0 else -1
failures = 0
def check(what, ok):
    global failures
    print(('ok: ' if ok else 'FAILED: ') + what)
    failures += not ok

check('the click played the recording from its beginning', first >= 0)
check('the third click started it over', second > first >= 0)
if second > first >= 0:
    length, same = run(first, second)
    check('the first playing was the recording itself, unmixed, until the second click', length > 44100 and same)
    check('the second click stopped it: silence until the third', second - first - length > 44100)
    length, same = run(second, len(played))
    check('the second playing is the recording, cut off when the program ended',
          length > 44100 and same and length < 2 * len(samples) // 4)
sys.exit(1 if failures else 0)
PY
[ $? -eq 0 ] || failures=$((failures + 1))

exit $((failures > 0))
