#!/usr/bin/env bash
# The real program's start-up time and processor and memory use under Xvfb with a window
# manager: from its start to the first frame on the screen, idle for 10 s, then 10 s of the fast
# animation, and its peak resident memory. With --wine the Windows program runs under Wine in
# the given prefix; Wine's server, which passes its window messages, is counted with it, and so
# is the X server, which puts the frames on the screen. All of it on a 1280 × 800 screen at the
# designed size (--scale 1), then on a 3840 × 2160 one, where the window is drawn at 3.6 device
# pixels a unit. Prints a Markdown table of the figures under a line naming the date, the commit
# and the command, and how many times the fast speed's processor time at 3840 × 2160 is that at
# 1280 × 800. Last, on a 1920 × 1080 screen, the fast speed with the panel "Prozkoumat" closed
# and then open (the window 1067 units wide, filling the screen), and how many times the open
# panel's cost is the closed one's.
# Usage: bench/program_load.sh [--wine <prefix>] [build/zakon2 | build-win/zakon2.exe]
#        (starts its own X servers)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${ZAKON_IN_XSERVER:-}" ]; then
  tools/table_heading.sh bench/program_load.sh "$@"
  echo "| where | start-up to the first frame | processor (with the X server) while idle, 10 s | processor (with the X server) at the fast speed, 10 s | peak resident memory |"
  echo "| --- | --- | --- | --- | --- |"
  figures=$(mktemp)
  trap 'rm -f "$figures"' EXIT
  ZAKON_IN_XSERVER=1 ZAKON_FIGURES=$figures ZAKON_SCALE=1 tools/with-xserver.sh --wm --screen 1280x800x24 bash "$0" "$@"
  ZAKON_IN_XSERVER=1 ZAKON_FIGURES=$figures tools/with-xserver.sh --wm --screen 3840x2160x24 bash "$0" "$@"
  ZAKON_IN_XSERVER=1 ZAKON_FIGURES=$figures tools/with-xserver.sh --wm --screen 1920x1080x24 bash "$0" "$@"
  ZAKON_IN_XSERVER=1 ZAKON_FIGURES=$figures ZAKON_PANEL=1 tools/with-xserver.sh --wm --screen 1920x1080x24 bash "$0" "$@"
  echo
  awk 'NR == 1 { small = $1 } NR == 2 { printf "fast speed at 3840 × 2160 ÷ at 1280 × 800 (--scale 1): %.2f\n", $1 / small }' "$figures"
  awk 'NR == 3 { closed = $1 } NR == 4 { printf "fast speed at 1920 × 1080 with the panel open ÷ closed: %.2f\n", $1 / closed }' "$figures"
  exit
fi

prefix=
if [ "${1:-}" = --wine ]; then
  prefix=$(realpath -m "$2")
  shift 2
fi
program=${1:-build/zakon2}

ticks_per_second=$(getconf CLK_TCK)
# Processor time of the measured processes so far, in clock ticks (user + system).
cpu_ticks() { for p in "${measured[@]}"; do cat "/proc/$p/stat"; done | awk '{ t += $14 + $15 } END { print t }'; }
# Percent of one core used over `seconds`.
measure() {
  local seconds=$1 before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v t=$((after - before)) -v s="$seconds" -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
# The window's scale for its width in units: the one asked for, else the largest that fits; a
# unit's screen pixel; the window's place.
fit() {
  design_w=$1
  scale=${ZAKON_SCALE:-$(awk -v w="$screen_w" -v h="$screen_h" -v d="$design_w" 'BEGIN { print (w / d < h / 600 ? w / d : h / 600) }')}
  ox=$(((screen_w - $(px "$design_w")) / 2))
  oy=$(((screen_h - $(px 600)) / 2))
}
px() { awk -v u="$1" -v s="$scale" 'BEGIN { printf "%d", int(u * s + 0.5) }'; }
fit 800
click() { xdotool mousemove $((ox + $(px "$1"))) $((oy + $(px "$2"))) click 1; }
# The controls' places in layout units, generated from res/Main.form by the build beside the
# program: MainLayout[name] is "Left Top Width Height".
source "$(dirname "$program")/generated/tests/support/MainLayout.sh"
read -r sun_l sun_t sun_w sun_h <<<"${MainLayout[imgSlunce]}"
read -r bar_l bar_t bar_w bar_h <<<"${MainLayout[trbRychlost]}"
read -r start_l start_t start_w start_h <<<"${MainLayout[btnStart]}"
read -r open_l open_t open_w open_h <<<"${MainLayout[btnProzkoumat]}"
# The screen pixel where the first frame shows the sun.
sun() {
  import -window root png:- 2>/dev/null |
    convert - -format "%[hex:p{$((ox + $(px $((sun_l + sun_w / 2))))),$((oy + $(px $((sun_t + sun_h / 2)))))}]" info: 2>/dev/null | cut -c1-6
}
options=()
[ -z "${ZAKON_SCALE:-}" ] || options=(--scale "$ZAKON_SCALE")

if [ -n "$prefix" ]; then
  tools/wine.sh "$prefix" cmd /c exit   # the prefix made before the clock starts
fi
started=$(date +%s%N)
if [ -n "$prefix" ]; then
  tools/wine.sh "$prefix" "$program" "${options[@]}" 2>/dev/null &
else
  "$program" "${options[@]}" 2>/dev/null &
fi
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 300); do [ "$(sun)" = FFFF00 ] && break; done
first_frame_ms=$((($(date +%s%N) - started) / 1000000))
sleep 2
measured=("$pid")
measured+=("$ZAKON_XSERVER_PID")
if [ -n "$prefix" ]; then
  for p in $(pgrep -x wineserver64 || true); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$prefix" && measured+=("$p")
  done
fi

idle=$(measure 10)
where_panel=
if [ -n "${ZAKON_PANEL:-}" ]; then
  click $((open_l + open_w / 2)) $((open_t + open_h / 2))   # the panel opens: the window widens
  sleep 1
  fit 1067
  where_panel=", the panel open"
fi
click $((bar_l + bar_w * 9 / 10)) $((bar_t + bar_h / 2))   # the speed track bar to fast
sleep 0.3
click $((start_l + start_w / 2)) $((start_t + start_h / 2))   # Start
sleep 1
fast=$(measure 10)
peak_kb=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")

where="Linux"
[ -z "$prefix" ] || where="Wine (with Wine's server)"
first_frame=$(awk -v ms="$first_frame_ms" 'BEGIN { printf "%.1f", ms / 1000 }')
echo "| $where, ${screen_w} × ${screen_h} screen, scale $(awk -v s="$scale" 'BEGIN { printf "%.3g", s }')$where_panel | ${first_frame} s | ${idle} % of one core | ${fast} % of one core | $((peak_kb / 1024)) MiB |"
echo "$fast" >>"$ZAKON_FIGURES"
