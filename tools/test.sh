#!/usr/bin/env bash
# Sets up as tools/setup.sh does, then builds and runs every test, warnings as errors: first the
# normal build (with an X server and a window manager for the windowed tests), then once more
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows program cross-built
# by tools/windows.sh, under Wine, then the browser build (its unit tests under node, the page in
# headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh -DZAKON_WERROR=ON
tools/with-xserver.sh --wm ctest --test-dir build --output-on-failure -j2

echo "== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZAKON_WERROR=ON -DZAKON_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  tools/with-xserver.sh --wm ctest --test-dir build-asan --output-on-failure -j2 -LE slow

echo "== the Windows program under Wine =="
tools/windows.sh -DZAKON_WERROR=ON
ctest --test-dir build-win --output-on-failure -j2

echo "== the browser build: the unit tests under node, the page in headless Chromium =="
tools/web.sh -DZAKON_WERROR=ON
# npm comes with the nodejs package of some archives and on its own in Debian's.
command -v npm >/dev/null || tools/install-packages.sh <(echo npm)
ctest --test-dir build-web --output-on-failure -j2
