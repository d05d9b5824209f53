#!/usr/bin/env bash
# The planet moved in time in the real program on a 1920 × 1080 screen: dragged back along its
# path from the perihelion and onto it again, it shows the run's picture, table and readouts
# there. Run by CTest inside tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: planet-in-time.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/panel.sh"
source "$(dirname "$0")/planet-in-time-steps.sh"

start_program
planet_in_time
check "the program still runs" alive
kill "$pid"
wait "$pid" 2>/dev/null

echo "screenshots in $shots"
exit $((failures > 0))
