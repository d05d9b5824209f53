#!/usr/bin/env bash
# A sound device that stops answering while it plays: SDL's disk driver writing into a pipe
# whose reader stops reading, so that SDL's audio thread waits in its write for good. The program
# ends all the same, whether closed with the close glyph or told to by SIGTERM.
# Run by CTest inside tools/with-xserver.sh.
# Usage: stalled-sound.sh <zakon2> <folder for screenshots and the pipe>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
pipe="$shots/audio.fifo"
rm -f "$pipe"
mkfifo "$pipe"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$pipe"
# Not a measure of speed: a program that waits for the device does not end while the pipe's
# reader stalls, which here is until 20 s after the program started.
end_wait_seconds=5

for close in "the close glyph" SIGTERM; do
  # The reader takes about a second of the device's samples (44100 Hz, 16 bits), then keeps the
  # pipe open and reads no more.
  timeout 20 sh -c 'head -c 88200 >/dev/null; exec sleep 20' <"$pipe" &
  reader=$!
  "$program" --scale 1 2>"$shots/stderr.txt" &
  pid=$!
  wait_for_windows
  click $(place imgVyklad)   # the loudspeaker
  # The pipe (64 KiB) is full well within this, and the device's writes wait.
  sleep 4
  check "the program still runs while its sound device stalls" alive
  if [ "$close" = SIGTERM ]; then kill -TERM "$pid"; else click $(place Image1); fi
  started=$(date +%s.%N)
  check "closed with $close, it ends with status 0 while the device stalls" ended_with_status_0
  echo "ended $(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.2f", e - s }') s after $close"
  kill "$reader" 2>/dev/null
  wait "$reader" 2>/dev/null
done

rm -f "$pipe"
exit $((failures > 0))
