#!/usr/bin/env bash
# The force that does not point to the sun and the tick at each area's start, end to end: the
# real program with SDL's disk audio driver, which writes what it plays to a file in real time,
# in a Czech number format. The panel reads as the golden frame of the same state, and the file
# holds six ticks, one for each area of the revolution that ran with the tick on, none for the
# one after it. Run by CTest inside tools/with-xserver.sh --wm.
# Usage: forces.sh <zakon2> <golden folder> <folder for screenshots and the audio file>
set -uo pipefail

program=$1
golden=$2
shots=$3
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/forces-steps.sh"
rm -f "$shots"/audio.raw
# The golden frames write numbers with a decimal comma, as a Czech desktop does.
if ! locale -a | grep -qi '^cs_CZ\.utf-\?8$'; then
  echo "FAILED: this test needs the locale cs_CZ.UTF-8"
  exit 1
fi

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$shots/audio.raw"
LC_ALL=cs_CZ.UTF-8 "$program" --scale 1 2>"$shots/stderr.txt" &
pid=$!
wait_for_windows
forces_sequence 40
click_open Image1
check "the program ended with status 0" ended_with_status_0

# The disk driver takes the format asked for: 16-bit mono at 44 100 Hz.
read -r count longest gaps <<<"$(ticks_written "$shots/audio.raw" 44100 1)"
echo "ticks heard: $count, the longest ${longest} ms, the gaps between them (ms): $gaps"
check "six ticks, one for each area of the revolution with the tick on" test "$count" = 6
check "each a short tick" test "$longest" -lt 60
# And each the program's tick itself, sample for sample, over the silence.
python3 - "$shots/audio.raw" <<'PY'
import array, math, sys
played = array.array('h', open(sys.argv[1], 'rb').read()).tobytes()
rate, frames = 44100, 44100 * 30 // 1000
tick = array.array('h', (round(0.33 * 32767 * math.exp(-i / rate / 0.006) * math.sin(2 * math.pi * 2000 * i / rate))
                         for i in range(frames))).tobytes()
found, at = 0, played.find(tick)
while at >= 0:
    found += 1
    at = played.find(tick, at + 1)
print(f"{found} whole ticks found sample for sample")
sys.exit(0 if found == 6 else 1)
PY
check "each of them the program's tick, sample for sample" test $? -eq 0

echo "screenshots in $shots"
exit $((failures > 0))
