#!/usr/bin/env bash
# The placed stretches in the Windows program under Wine on a 1920 × 1080 screen, as on Linux
# (tests/e2e/placed.sh). Run by CTest inside tools/with-xserver.sh --wm --screen 1920x1080x24.
# Usage: vlastni-plochy.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
set -uo pipefail

source "$(dirname "$0")/wine-common.sh" "$@"
source "$(dirname "$0")/../e2e/panel.sh"
source "$(dirname "$0")/../e2e/placed.sh"
own_wine_server

placed_by_link

echo "screenshots in $shots"
exit $((failures > 0))
