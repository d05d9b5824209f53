#!/usr/bin/env bash
# The panel "Prozkoumat" in the Windows program under Wine on a 1920 × 1080 screen
# (tests/e2e/explore-steps.sh). Run by CTest inside tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: explore.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"
source "$(dirname "$0")/../e2e/panel.sh"
source "$(dirname "$0")/../e2e/explore-steps.sh"
own_wine_server

# Under Wine a tick costs more: a revolution may take longer.
explore_steps 90

echo "screenshots in $shots"
exit $((failures > 0))
