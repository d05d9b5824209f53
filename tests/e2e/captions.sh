#!/usr/bin/env bash
# The commentary's captions end to end: the real program with SDL's disk audio driver, which
# plays the recording in real time into a file, and screenshots of the caption band beside the
# loudspeaker compared with the golden frames of the program tests. Run by CTest inside
# tools/with-xserver.sh.
# Usage: captions.sh <zakon2> <recording.wav> <golden folder> <folder for screenshots and the audio file>
set -uo pipefail

program=$1
recording=$2
golden=$3
shots=$4
source "$(dirname "$0")/common.sh"
rm -f "$shots"/audio.raw

# The caption band (client 212, 4, 404 × 44) of an image whose client area starts at x, y.
band() { convert "$1" -crop "404x44+$(($2 + 212))+$(($3 + 4))" +repage "$4"; }
# How many pixels of two images differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1; }
band "$golden/main-first-frame.png" 0 0 "$shots/golden-empty.png"
band "$golden/main-first-caption.png" 0 0 "$shots/golden-first.png"
screen_band() { shot "$1"; band "$shots/$1.png" "$ox" "$oy" "$shots/band-$1.png"; }
seconds=$(soxi -D "$recording")

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$shots/audio.raw"
"$program" --scale 1 2>"$shots/stderr.txt" &
pid=$!
wait_for_windows

screen_band before
check "before the commentary the band is empty" test "$(differing "$shots/band-before.png" "$shots/golden-empty.png")" -eq 0

xdotool mousemove $(at imgVyklad) click 1
clicked=$(date +%s.%N)
sleep 1
screen_band first
check "a second after the click the band shows the first sentence" \
  test "$(differing "$shots/band-first.png" "$shots/golden-first.png")" -eq 0
sleep 4
screen_band later
check "a few seconds on it shows another sentence" \
  test "$(differing "$shots/band-later.png" "$shots/golden-first.png")" -gt 100 -a \
  "$(differing "$shots/band-later.png" "$shots/golden-empty.png")" -gt 100

# The band empties when the device has played the whole recording, not before.
emptied=""
# Whether the awk expression over $1, $2, … is true.
holds() { local expr=$1; shift; awk -v a="$*" "BEGIN { split(a, v, \" \"); exit !($expr) }"; }
while [ -z "$emptied" ] && holds 'v[1] - v[2] < v[3] + 15' "$(date +%s.%N)" "$clicked" "$seconds"; do
  sleep 0.5
  screen_band end
  [ "$(differing "$shots/band-end.png" "$shots/golden-empty.png")" -eq 0 ] && emptied=$(date +%s.%N)
done
check "the band is empty again after the recording" test -n "$emptied"
if [ -n "$emptied" ]; then
  after=$(awk "BEGIN { print $emptied - $clicked }")
  echo "the band emptied $after s after the click; the recording lasts $seconds s"
  check "and not before the recording had played" holds 'v[1] > v[2] - 1' "$after" "$seconds"
fi

xdotool mousemove $(at Image1) click 1   # the close glyph
check "the program ended with status 0" ended_with_status_0

exit $((failures > 0))
