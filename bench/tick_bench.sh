#!/usr/bin/env bash
# Runs build/bench/tick_bench (built first if need be) and prints its figures as a Markdown table
# under a line naming the date, the commit and the command: processor time of one animation tick
# and of one fill of the whole velocity overlay, their ratio (the figure to compare between
# runs, timings on a shared machine being noisy), and a whole revolution, at each scale; and a
# tick of Halley's comet in twelve areas against the default's tick, measured in the same run.
# Usage: bench/tick_bench.sh [build folder]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target tick_bench -j2 >/dev/null
csv=$("$build/bench/tick_bench" --benchmark_format=csv 2>/dev/null)

tools/table_heading.sh bench/tick_bench.sh "$@"
echo "| scale | one tick | one fill of the overlay | tick ÷ fill | one revolution | Halley, 12 areas: one tick | Halley ÷ tick |"
echo "| --- | --- | --- | --- | --- | --- | --- |"
# Rows "Tick/10",…,cpu_time,time_unit: the argument is the scale in tenths.
awk -F, '
  function us(t, unit) { return unit == "ns" ? t / 1000 : unit == "ms" ? t * 1000 : t }
  $1 ~ /^"?[A-Za-z]+\/[0-9]+"?$/ {
    gsub(/"/, "", $1); split($1, n, "/")
    cpu[n[1], n[2]] = us($4, $5); scales[n[2]] = 1
  }
  END {
    for (s in scales) {
      printf "| %.1f%s | %.1f µs | %.1f µs | %.2f | %.2f ms | %.1f µs | %.2f |\n", s / 10,
        s == 10 ? " (designed size)" : s == 36 ? " (a 3840 × 2160 screen)" : "",
        cpu["Tick", s], cpu["OverlayFill", s], cpu["Tick", s] / cpu["OverlayFill", s],
        cpu["Revolution", s] / 1000, cpu["HalleyTick", s], cpu["HalleyTick", s] / cpu["Tick", s]
    }
  }' <<<"$csv" | sort -n -t'|' -k2
