#!/usr/bin/env bash
# The Windows program under Wine run with a wireless presenter's keys, as on Linux: Page Down
# starts and pauses, → steps, Page Down continues, B blanks the window and brings it back, Page Up
# stops; looked at after each. Run by CTest inside tools/with-xserver.sh --wm.
# Usage: presenter.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"
source "$(dirname "$0")/../e2e/presenter-steps.sh"
own_home

start_program --scale 1
presenter_sequence
check "the program still runs" alive

kill "$pid"
wait "$pid" 2>/dev/null
[ "$failures" -eq 0 ]
