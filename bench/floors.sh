#!/usr/bin/env bash
# The program against its floors, measured in one run on screens where the window is drawn at 1,
# 1.8, 3.6 and 5.4 device pixels a unit (800 × 600, 1920 × 1080, 3840 × 2160, 5760 × 3240 under
# Xvfb with a window manager). On each: the program at the fast speed for 20 s, then the floor,
# a bare SDL window of the same size presenting the very rectangles the program presents
# (build/bench/damage_figures --frames) at the same rate (build/bench/bare_window); the
# processor time of each with the X server's, their ratio; the start-up to the first frame of
# each, read from one pixel of the screen (build/bench/first_frame) once a window over the whole
# screen has been shown, and their ratio; each one's peak resident memory and their ratio.
# Prints a Markdown table under a line naming the date, the commit and the command. With --web
# it goes on to the page's figures (bench/web_figures.sh).
# Usage: bench/floors.sh [--web] [build folder]   (starts its own X servers; about 4 minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
web=
if [ "${1:-}" = --web ]; then web=1; shift; fi
build=${1:-build}
if [ -z "${ZAKON_IN_XSERVER:-}" ]; then
  cmake --build "$build" --target zakon2 damage_figures bare_window first_frame -j6 >/dev/null
  tools/table_heading.sh bench/floors.sh "$@"
  echo "| scale (screen) | processor at the fast speed, 20 s: the program | the bare window | program ÷ floor | start-up to the first frame: the program | the bare window | program ÷ floor | peak resident memory: the program | the bare window | program ÷ floor |"
  echo "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
  for screen in 800x600 1920x1080 3840x2160 5760x3240; do
    ZAKON_IN_XSERVER=1 tools/with-xserver.sh --wm --screen "${screen}x24" bash "$0" "$build"
  done
  if [ -n "$web" ]; then echo; bench/web_figures.sh; fi
  exit
fi

# Nanoseconds the processes' threads have run, from the scheduler's own count: the clock ticks
# of /proc/PID/stat come in hundredths of a second, a twentieth of what the bare window uses.
cpu_ns() { for p in "$@"; do cat /proc/"$p"/task/*/schedstat; done 2>/dev/null | awk '{ t += $1 } END { printf "%.0f", t }'; }
# Percent of one core the processes use over 20 s.
measure() {
  local before after
  before=$(cpu_ns "$@")
  sleep 20
  after=$(cpu_ns "$@")
  awk -v t=$((after - before)) 'BEGIN { printf "%.2f", 100 * t / 1e9 / 20 }'
}
peak_mib() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
scale=$(awk -v w="$screen_w" -v h="$screen_h" 'BEGIN { print (w / 800 < h / 600 ? w / 800 : h / 600) }')
px() { awk -v u="$1" -v s="$scale" 'BEGIN { printf "%d", int(u * s + 0.5) }'; }
width=$(px 800) height=$(px 600)
ox=$(((screen_w - width) / 2)) oy=$(((screen_h - height) / 2))
click() { xdotool mousemove $((ox + $(px "$1"))) $((oy + $(px "$2"))) click 1; }
source "$build/generated/tests/support/MainLayout.sh"
read -r sun_l sun_t sun_w sun_h <<<"${MainLayout[imgSlunce]}"
read -r bar_l bar_t bar_w bar_h <<<"${MainLayout[trbRychlost]}"
read -r start_l start_t start_w start_h <<<"${MainLayout[btnStart]}"

frames=$(mktemp)
pids=()
trap 'rm -f "$frames"; for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
"$build/bench/damage_figures" --frames "$screen_w" "$screen_h" >"$frames"

# A fresh X server touches its screen's memory on the first drawing over it, and the window
# manager meets its first window: the start-up of neither, so a bare window over the whole
# screen is shown once before they are measured.
read -r _ pid < <("$build/bench/first_frame" $((screen_w / 2)) $((screen_h / 2)) F7F7EF \
  "$build/bench/bare_window" "$screen_w" "$screen_h" "$frames")
kill "$pid"
sleep 1

# The program: its first frame shows the sun, yellow; then Start at the fast speed.
read -r program_ms pid < <("$build/bench/first_frame" $((ox + $(px $((sun_l + sun_w / 2))))) \
  $((oy + $(px $((sun_t + sun_h / 2))))) FFFF00 "$build/zakon2" 2>/dev/null)
pids+=("$pid")
sleep 1
click $((bar_l + bar_w * 9 / 10)) $((bar_t + bar_h / 2))
sleep 0.3
click $((start_l + start_w / 2)) $((start_t + start_h / 2))
sleep 1
program_cpu=$(measure "$pid" "$ZAKON_XSERVER_PID")
program_mem=$(peak_mib "$pid")
kill "$pid"
sleep 1

# The floor: its first frame is the window's colour all over.
read -r bare_ms pid < <("$build/bench/first_frame" $((ox + width / 2)) $((oy + height / 2)) F7F7EF \
  "$build/bench/bare_window" "$width" "$height" "$frames")
pids+=("$pid")
sleep 2
bare_cpu=$(measure "$pid" "$ZAKON_XSERVER_PID")
bare_mem=$(peak_mib "$pid")
kill "$pid"

echo "| $(awk -v s="$scale" 'BEGIN { printf "%.3g", s }') (${screen_w} × ${screen_h}) | ${program_cpu} % of one core | ${bare_cpu} % | $(ratio "$program_cpu" "$bare_cpu") | ${program_ms} ms | ${bare_ms} ms | $(ratio "$program_ms" "$bare_ms") | ${program_mem} MiB | ${bare_mem} MiB | $(ratio "$program_mem" "$bare_mem") |"
