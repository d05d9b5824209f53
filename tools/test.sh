#!/usr/bin/env bash
# Builds and runs every test, warnings as errors, in four stages, each in its own build tree:
#   linux    sets up as tools/setup.sh does, then every test (build/), the windowed ones under a
#            private X server with a window manager
#   asan     the same less the `slow` ones, under AddressSanitizer and UndefinedBehaviorSanitizer
#            (build-asan/)
#   windows  the Windows program cross-built by tools/windows.sh, its tests under Wine (build-win/)
#   web      the browser build: its unit tests under node, the page in headless Chromium (build-web/)
# Every stage runs even when one before it failed. At the end a table gives each stage's tests
# passed and failed (from CTest's summary), its minutes and the size of its build tree, and the
# last line the totals; a stage that failed outside its tests (its build, say) counts as one
# failure there. The exit status is non-zero when anything failed.
# Usage: tools/test.sh [stage…]   (no stage: all four, in this order)
set -uo pipefail
cd "$(dirname "$0")/.."

stages=(linux asan windows web)
declare -A tree=([linux]=build [asan]=build-asan [windows]=build-win [web]=build-web)

stage_linux() {
  tools/setup.sh -DZAKON_WERROR=ON
  tools/with-xserver.sh --wm ctest --test-dir build --output-on-failure -j2
}

stage_asan() {
  # Run alone, without the linux stage's set-up before it.
  tools/install-packages.sh packages.txt
  tools/install-locales.sh
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZAKON_WERROR=ON -DZAKON_SANITIZE=ON >/dev/null
  cmake --build build-asan -j"$(nproc)"
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    tools/with-xserver.sh --wm ctest --test-dir build-asan --output-on-failure -j2 -LE slow
}

stage_windows() {
  tools/windows.sh -DZAKON_WERROR=ON
  ctest --test-dir build-win --output-on-failure -j2
}

stage_web() {
  tools/web.sh -DZAKON_WERROR=ON
  # npm comes with the nodejs package of some archives and on its own in Debian's.
  command -v npm >/dev/null || tools/install-packages.sh <(echo npm)
  ctest --test-dir build-web --output-on-failure -j2
}

describe() {
  case "$1" in
    linux) echo "every test, under Xvfb" ;;
    asan) echo "the same less slow, under AddressSanitizer and UndefinedBehaviorSanitizer" ;;
    windows) echo "the Windows program, its tests under Wine" ;;
    web) echo "the browser build: the unit tests under node, the page in headless Chromium" ;;
  esac
}

chosen=("$@")
((${#chosen[@]})) || chosen=("${stages[@]}")
for stage in "${chosen[@]}"; do
  [[ " ${stages[*]} " == *" $stage "* ]] || { echo "tools/test.sh: no stage \"$stage\" (stages: ${stages[*]})" >&2; exit 2; }
done

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
rows=()
total_passed=0
total_failed=0
for stage in "${chosen[@]}"; do
  echo "== $stage: $(describe "$stage") =="
  started=$SECONDS
  # A subshell of its own, so that the stage stops at its first failing step and the next one
  # still runs.
  (set -e; "stage_$stage") 2>&1 | tee "$logs/$stage"
  status=${PIPESTATUS[0]}
  minutes=$(awk -v s=$((SECONDS - started)) 'BEGIN { printf "%.1f", s / 60 }')
  # CTest's summary: "97% tests passed, 3 tests failed out of 100".
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$logs/$stage" | tail -1)
  if [ -n "$summary" ]; then
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$summary")
    passed=$(($(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary") - failed))
    note=
    if ((status != 0 && failed == 0)); then failed=1; note="failed after its tests (status $status)"; fi
  else
    passed=0
    failed=$((status != 0))
    note=
    ((status == 0)) || note="failed before its tests ran (status $status): its build or set-up"
  fi
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  size=$(du -sh "${tree[$stage]}" 2>/dev/null | cut -f1)
  rows+=("$(printf '| %-7s | %6s | %6s | %7s | %-11s | %s |' "$stage" "$passed" "$failed" "$minutes" "${size:--} ${tree[$stage]}/" "$note")")
done

echo
tools/table_heading.sh tools/test.sh "$@"
printf '| %-7s | %6s | %6s | %7s | %-11s | %s |\n' stage passed failed minutes tree ""
echo "| --- | --- | --- | --- | --- | --- |"
printf '%s\n' "${rows[@]}"
echo
echo "$total_passed passed, $total_failed failed"
((total_failed == 0))
