#!/usr/bin/env bash
# A lesson run with a wireless presenter's keys: Page Down starts and pauses, → steps, Page Down
# continues, B blanks the window and brings it back, Page Up stops; looked at after each.
# Run by CTest inside tools/with-xserver.sh --wm.
# Usage: presenter.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/presenter-steps.sh"

"$program" --scale 1 &
pid=$!
wait_for_windows
presenter_sequence
check "the program still runs" alive

kill "$pid"
wait "$pid" 2>/dev/null
[ "$failures" -eq 0 ]
