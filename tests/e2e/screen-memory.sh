#!/usr/bin/env bash
# The memory a storm of screen resolutions leaves behind: the program starts on a 1280 × 800
# screen, the screen takes ten sizes up to 3840 × 2160 twice over and comes back, and the program's
# resident memory must be back near what it was before the storm, not the larger screens' frames
# kept by the allocator. Run by CTest inside tools/with-xserver.sh --screen 3840x2160x24: Xvfb's
# screen can change to any size up to the one it started with.
# Usage: screen-memory.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
needs_screen 3840x2160
use_discarding_sound_device

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
# Waits up to ten seconds for the main window at the size it has on a 1280 × 800 screen (scale
# 4/3), then a moment for its frames to be drawn and the re-fit to settle.
fitted_1280x800() {
  for _ in $(seq 40); do [ -n "$(window_sized 1067x800)" ] && break; sleep 0.25; done
  sleep 2
  test -n "$(window_sized 1067x800)"
}

resolution 1280 800
"$program" &
pid=$!
wait_for_windows
check "the main window fits the 1280 × 800 screen" fitted_1280x800
# Start, in the middle of its place at scale 4/3, the window at (106, 0): the revolution runs
# through the storm, its picture drawn again at every new size.
read -r x y <<<"$(place btnStart)"
xdotool mousemove $((106 + x * 4 / 3)) $((y * 4 / 3)); sleep 0.1; xdotool click 1
sleep 1
shot 1-started
sleep 1
shot 2-running
changed=$(compare -metric AE "$shots/1-started.png" "$shots/2-running.png" null: 2>&1)
check "Start starts the revolution" test "${changed%% *}" -gt 0
before=$(resident_kib)

for _ in 1 2; do
  for size in 2400x1800 1920x1080 3840x2160 1024x768 2560x1440 1600x1200 800x600 3200x1800 1366x768 \
      2048x1536; do
    resolution "${size%x*}" "${size#*x}"
    sleep 0.5
  done
done
resolution 1280 800
check "after the storm the main window fits the 1280 × 800 screen again" fitted_1280x800
after=$(resident_kib)
echo "resident memory on the 1280 × 800 screen: $((before / 1024)) MiB before the storm," \
  "$((after / 1024)) MiB after it"
check "after the storm it is at most 1.5 times what it was before" test $((after * 2)) -le $((before * 3))

# The close glyph, in the top right corner.
read -r x y <<<"$(place Image1)"
xdotool mousemove $((106 + x * 4 / 3)) $((y * 4 / 3)); sleep 0.1; xdotool click 1
check "the close glyph ends the program with status 0" ended_with_status_0
exit $((failures > 0))
