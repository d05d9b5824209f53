#!/usr/bin/env bash
# The real program's processor and memory use under Xvfb with a window manager: idle for 10 s,
# then 10 s of the fast animation, and its peak resident memory.
# Usage: bench/program_load.sh [build/zakon2]   (starts its own X server)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/zakon2}

if [ -z "${ZAKON_IN_XSERVER:-}" ]; then
  ZAKON_IN_XSERVER=1 exec tools/with-xserver.sh --wm bash "$0" "$@"
fi

ticks_per_second=$(getconf CLK_TCK)
# Processor time of the process so far, in clock ticks (user + system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# Percent of one core used over `seconds`.
measure() {
  local seconds=$1 before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v t=$((after - before)) -v s="$seconds" -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

"$program" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -n "$(xdotool search --onlyvisible --class zakon2 2>/dev/null)" ] && break; sleep 0.1; done
sleep 2

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
ox=$(((screen_w - 800) / 2))
oy=$(((screen_h - 600) / 2))

idle=$(measure 10)
xdotool mousemove $((ox + 760)) $((oy + 40)) click 1   # the speed track bar to fast
sleep 0.3
xdotool mousemove $((ox + 713)) $((oy + 492)) click 1  # Start
sleep 1
fast=$(measure 10)
peak_kb=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")

echo "idle CPU over 10 s:          ${idle} % of one core"
echo "fast animation CPU over 10 s: ${fast} % of one core"
echo "peak resident memory:         $((peak_kb / 1024)) MiB"
