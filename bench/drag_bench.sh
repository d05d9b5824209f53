#!/usr/bin/env bash
# Runs build/bench/drag_bench (built first if need be) and prints its figures as a Markdown table
# under a line naming the date, the commit and the command: processor time of an animation tick
# and of a frame of dragging the planet, at a hand's pace and in a jump of half the revolution,
# on a 1920 × 1080 screen with the panel open, and the first such jump; each drag in ticks (the
# figure to compare between runs, timings on a shared machine being noisy); and the lesson's orbit
# at tick 270 replayed from the aphelion against taken from the revolution's ticks kept.
# Usage: bench/drag_bench.sh [build folder]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target drag_bench -j2 >/dev/null
csv=$(tools/with-xserver.sh "$build/bench/drag_bench" --benchmark_format=csv 2>/dev/null)

tools/table_heading.sh bench/drag_bench.sh "$@"
echo "| orbit | one tick | a drag's frame, 9 ticks | in ticks | a jump of 270 ticks | in ticks | the first jump | in ticks | tick 270 replayed | kept |"
echo "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
awk -F, '
  function us(t, unit) { return unit == "ns" ? t / 1000 : unit == "ms" ? t * 1000 : t }
  $1 ~ /^"?[A-Za-z]+\/[0-9]+(\/iterations:[0-9]+)?"?$/ { gsub(/"/, "", $1); split($1, n, "/"); cpu[n[1], n[2]] = us($4, $5) }
  END {
    for (o = 0; o <= 1; ++o)
      printf "| %s | %.0f µs | %.0f µs | %.2f | %.0f µs | %.1f | %.0f µs | %.0f | %.1f µs | %.3f µs |\n", o ? "Halley" : "default",
        cpu["AnimationTick", o], cpu["DragAtAHandsPace", o], cpu["DragAtAHandsPace", o] / cpu["AnimationTick", o],
        cpu["DragJump", o], cpu["DragJump", o] / cpu["AnimationTick", o], cpu["DragFirstJump", o],
        cpu["DragFirstJump", o] / cpu["AnimationTick", o], cpu["ModelReplayed", o], cpu["ModelKept", o]
  }' <<<"$csv"
