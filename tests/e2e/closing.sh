#!/usr/bin/env bash
# Closing the program while the fast animation runs, again and again: by the close glyph and by
# Alt+F4, every time with status 0 and not a word on stderr. Run by CTest inside
# tools/with-xserver.sh, with and without a window manager.
# Usage: closing.sh <zakon2> <folder for screenshots> [rounds, default 30]
set -uo pipefail

program=$1
shots=$2
rounds=${3:-30}
source "$(dirname "$0")/common.sh"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
use_discarding_sound_device

click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }

bad=0
for round in $(seq "$rounds"); do
  "$program" --scale 1 2>"$errors" &
  pid=$!
  wait_for_windows
  click $(place trbRychlost 0.9 0.5)   # the speed track bar to fast
  click $(place btnStart)
  sleep 0.$((RANDOM % 5))
  if ((round % 2)); then
    how="the close glyph"
    click $(place Image1)
  else
    how="Alt+F4"
    xdotool key --clearmodifiers alt+F4
  fi
  for _ in $(seq 40); do alive || break; sleep 0.05; done
  if alive; then
    kill "$pid"
    wait "$pid" 2>/dev/null
    echo "round $round ($how): still running after 2 s"
    bad=$((bad + 1))
    continue
  fi
  wait "$pid"
  status=$?
  said=$(program_stderr "$errors")
  if [ "$status" -ne 0 ] || [ -n "$said" ]; then
    echo "round $round ($how): status $status, stderr: $said"
    bad=$((bad + 1))
  fi
done

check "$rounds closes during the fast animation all end with status 0 and a silent stderr" test "$bad" -eq 0
exit $((failures > 0))
