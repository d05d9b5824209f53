#!/usr/bin/env bash
# The page's figures in headless Chromium: its size, the time to its first frame, its load while
# idle and at the fast speed beside Chrome's own floor (bench/BarePage.html, a bare page that puts
# the rectangles the program put, frame by frame at its rate), and its memory, as Markdown tables
# under a line naming the date, the commit and the command.
# Builds nothing: it measures build-web/zakon2.html (tools/web.sh) with the browser tests'
# packages and the generated control places (ctest --test-dir build-web -R web_e2e_packages).
# Takes about four minutes.
# Usage: bench/web_figures.sh [page.html]
set -euo pipefail
cd "$(dirname "$0")/.."
page=${1:-build-web/zakon2.html}
modules=build-web/tests/web/node_modules
layout=build-web/generated/tests/support/MainLayout
[ -f "$page" ] || { echo "no page at $page: build it with tools/web.sh" >&2; exit 1; }
[ -d "$modules" ] && [ -f "$layout.json" ] ||
  { echo "no $modules or $layout.json: ctest --test-dir build-web -R web_e2e_packages" >&2; exit 1; }

tools/table_heading.sh bench/web_figures.sh "$@"
echo "Headless $(chromium --version 2>/dev/null || echo Chromium)."
echo
NODE_PATH=$modules ZAKON_MAIN_LAYOUT=$layout node tests/web/e2e.js "$page" build-web/tests/web/reference figures
