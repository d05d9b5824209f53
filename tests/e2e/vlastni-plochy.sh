#!/usr/bin/env bash
# The placed stretches in the real program on a 1920 × 1080 screen: a lesson's link opens
# Halley's comet with two stretches of 0,1 T; both dragged along the path by the
# pointer stand at their new places, filled at once, and the table's bars say the two sizes
# are equal; a placement the program does not know gets one line and status 2 (placed.sh).
# Run by CTest inside tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: vlastni-plochy.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/panel.sh"
source "$(dirname "$0")/placed.sh"

placed_by_link

echo "screenshots in $shots"
exit $((failures > 0))
