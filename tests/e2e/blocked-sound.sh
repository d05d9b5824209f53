#!/usr/bin/env bash
# A sound device that does not answer: SDL's disk driver writing into a pipe that nobody reads,
# whose open waits for a reader. The window comes up and answers all the same, the commentary
# plays once a reader comes, and the program ends while the device still does not answer.
# Run by CTest inside tools/with-xserver.sh.
# Usage: blocked-sound.sh <zakon2> <folder for screenshots, the pipe and what was played into it>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
pipe="$shots/audio.fifo"
rm -f "$pipe" "$shots"/audio.raw
mkfifo "$pipe"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$pipe"
# Not a measure of speed: only a program that waits for the device takes this long to end.
end_wait_seconds=10

# How many pixels of two screenshots differ.
differing() { compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1; }

"$program" --scale 1 2>"$shots/stderr-1.txt" &
pid=$!
wait_for_windows
check "the window appears while the sound device does not answer" test -n "$(window_sized 800x600)"
shot 1-shown
click $(place btnStart)
sleep 1
shot 2-started
check "it answers a click on Start" test "$(differing 1-shown 2-started)" -gt 100
click $(place imgVyklad)   # the loudspeaker
shot 3-commentary
sleep 1
shot 4-later
check "and goes on drawing after a click on the loudspeaker" test "$(differing 3-commentary 4-later)" -gt 100
click $(place Image1)    # the close glyph
check "it ends with status 0 while the device still does not answer" ended_with_status_0

# Once a reader comes, the commentary asked for before plays.
"$program" --scale 1 2>"$shots/stderr-2.txt" &
pid=$!
wait_for_windows
click $(place imgVyklad)   # the loudspeaker
timeout 60 cat "$pipe" >"$shots/audio.raw" &
reader=$!
sleep 3
click $(place Image1)    # the close glyph
check "the program ended with status 0" ended_with_status_0
wait "$reader"
# The device plays silence but for the commentary (its first sound 0.3 s in).
check "the commentary played once the device answered" test "$(tr -d '\0' <"$shots/audio.raw" | wc -c)" -gt 10000

rm -f "$pipe"
exit $((failures > 0))
