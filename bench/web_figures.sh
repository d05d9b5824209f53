#!/usr/bin/env bash
# The page's figures in headless Chromium: its size, the time to its first frame, its load while
# idle and at the fast speed beside Chrome's own floor for a canvas of the same device pixels,
# and its memory. Builds nothing: it measures build-web/zakon2.html (tools/web.sh) with the
# browser tests' packages (ctest --test-dir build-web -R web_e2e_packages). Takes about four
# minutes. Prints Markdown for the documents, headed with the date, the commit and the command.
# Usage: bench/web_figures.sh [page.html]
set -euo pipefail
cd "$(dirname "$0")/.."
page=${1:-build-web/zakon2.html}
modules=build-web/tests/web/node_modules
[ -f "$page" ] || { echo "no page at $page: build it with tools/web.sh" >&2; exit 1; }
[ -d "$modules" ] || { echo "no $modules: ctest --test-dir build-web -R web_e2e_packages" >&2; exit 1; }

echo "### The page's figures, $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD)"
echo
echo "Measured with \`bench/web_figures.sh${1:+ $1}\` in headless Chromium $(chromium --version 2>/dev/null | awk '{ print $2 }')."
echo
NODE_PATH=$modules node tests/web/e2e.js "$page" build-web/tests/web/reference figures
