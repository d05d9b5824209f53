#!/usr/bin/env bash
# The planet moved in time in the Windows program under Wine on a 1920 × 1080 screen: dragged
# back along its path from the perihelion and onto it again, it shows the run's picture, table
# and readouts there. Run by CTest inside tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: planet-in-time.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"
source "$(dirname "$0")/../e2e/panel.sh"
source "$(dirname "$0")/../e2e/planet-in-time-steps.sh"
own_wine_server

start_program
planet_in_time
check "the program still runs" alive
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

echo "screenshots in $shots"
exit $((failures > 0))
