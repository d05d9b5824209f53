#!/usr/bin/env bash
# Regenerates docs/screenshot.png, the README's picture of the program mid-orbit, drawn by the
# off-screen backend with the Czech decimal comma. Docs.ScreenshotIsTodaysPicture fails until it
# is run after a change to what the window shows.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target screenshot >/dev/null
build/tools/screenshot docs/screenshot.png
echo "wrote docs/screenshot.png"
