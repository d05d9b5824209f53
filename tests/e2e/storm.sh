#!/usr/bin/env bash
# A storm of clicks on the backdrop: 2000 of them as fast as xdotool sends them. Each click
# activates the backdrop, which raises the main window: the raises must not pile up, so the
# window manager is asked to activate a window far less often than once a click (counted in
# the messages to the root window). Afterwards the main window is on top and painted, answers
# a click on Start, and the program's memory is back near where it was. The waits below are
# generous deadlines for a busy machine, not timings.
# Run by CTest inside tools/with-xserver.sh, with and without a window manager.
# Usage: storm.sh <zakon2> <folder for screenshots> [clicks, default 2000]
set -uo pipefail

program=$1
shots=$2
clicks=${3:-2000}
source "$(dirname "$0")/common.sh"
use_discarding_sound_device

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
title_painted() { shot "$1" && test "$(pixel "$1" $((ox + 300)) $((oy + 5)))" = "#F7F7EF"; }
# Polls a check every half second for up to the given seconds; says how long it took.
within() {
  local seconds=$1; shift
  local started=$SECONDS
  for _ in $(seq $((seconds * 2))); do
    if "$@"; then echo "  (after about $((SECONDS - started)) s)"; return 0; fi
    sleep 0.5
  done
  return 1
}

"$program" --scale 1 &
pid=$!
wait_for_windows
check "the main window shows before the storm" title_painted 1-before
resident_before=$(resident_kib)

requests=$(mktemp)
trap 'rm -f "$requests"' EXIT
xev -root -event substructure >"$requests" &
xev=$!
sleep 0.5
xdotool mousemove 20 20 click --repeat "$clicks" --delay 1 1
check "after $clicks clicks on the backdrop the main window is on top and painted" within 60 title_painted 2-after
check "the program still runs" alive
kill "$xev"
raises=$(grep -c _NET_ACTIVE_WINDOW "$requests")
check "it asked to activate a window $raises times, less than once every four clicks" test "$raises" -lt $((clicks / 4))

# Start changes the picture on the canvas: the planet leaves with its trace and radius line.
convert "$shots/2-after.png" -crop "769x441+$((ox + 8))+$((oy + 16))" +repage "$shots/canvas-before.png"
canvas_changed() {
  shot 3-started
  convert "$shots/3-started.png" -crop "769x441+$((ox + 8))+$((oy + 16))" +repage "$shots/canvas-after.png"
  local differing
  differing=$(compare -metric AE "$shots/canvas-before.png" "$shots/canvas-after.png" null: 2>&1)
  test "${differing%% *}" -gt 100
}
click $(place btnStart)
check "then it answers a click on Start" within 30 canvas_changed

sleep 2
resident_after=$(resident_kib)
echo "resident memory: $((resident_before / 1024)) MiB before the storm, $((resident_after / 1024)) MiB after"
check "its memory is back within 4 MiB of where it was" test "$resident_after" -le $((resident_before + 4096))

click $(place Image1)    # the close glyph
check "the close glyph still ends it with status 0" ended_with_status_0
exit $((failures > 0))
