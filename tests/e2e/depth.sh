#!/usr/bin/env bash
# The real program on a screen of fewer colours: at 16 bits it draws, converting its frames;
# at 8 bits, where SDL has no pixel format to draw in, it says so in one line and fails, like
# without a display. Run by CTest inside tools/with-xserver.sh --screen WxHxDEPTH.
# Usage: depth.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
depth=$(xdpyinfo | awk '/depth of root window/ { print $5 }')

if [ "$depth" -le 8 ]; then
  message=$(timeout 10 "$program" 2>&1 >/dev/null)
  status=$?
  echo "at $depth bits: $message"
  check "at $depth bits the program says in one line that it cannot draw" \
    test "$(printf '%s\n' "$message" | grep -c 'cannot draw on this screen')" -eq 1 -a "$(printf '%s\n' "$message" | wc -l)" -eq 1
  check "and ends with status 1" test "$status" -eq 1
else
  "$program" --scale 1 2>/dev/null &
  pid=$!
  wait_for_windows
  shot 1-start
  convert "$shots/1-start.png" -depth 8 "$shots/1-start.png"   # read at this depth: 16 bits a channel
  # 16-bit colour keeps the top five or six bits of each channel.
  check "the backdrop is black" test "$(pixel 1-start 5 5)" = "#000000"
  check "the sun at (549, 245) is yellow" test "$(pixel 1-start $((ox + 549)) $((oy + 245)))" = "#FFFF00"
  check "the window colour is converted, not lost" \
    eval '[[ "$(pixel 1-start $((ox + 300)) $((oy + 5)))" == "#F"[67]"F"[67]"E"[EF] ]]'
  kill "$pid"
  wait "$pid" 2>/dev/null
fi
exit $((failures > 0))
