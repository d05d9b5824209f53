#!/usr/bin/env bash
# The panel "Prozkoumat" in the real program on a 1920 × 1080 screen (explore-steps.sh).
# Run by CTest inside tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: explore.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/panel.sh"
source "$(dirname "$0")/explore-steps.sh"

# A revolution is 540 ticks of 10 ms; the machine may run slower.
explore_steps 40

echo "screenshots in $shots"
exit $((failures > 0))
