#!/usr/bin/env bash
# The X server going away under the running program, as when a session ends or a remote
# display drops: the program ends as Xlib ends it, with status 1 and its one line, not with an
# abort. Run by CTest inside tools/with-xserver.sh, whose server it ends.
# Usage: display-lost.sh <zakon2> <folder for screenshots>
set -uo pipefail

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
use_discarding_sound_device

"$program" --scale 1 2>"$errors" &
pid=$!
wait_for_windows
kill "${ZAKON_XSERVER_PID:?set by tools/with-xserver.sh}"
wait "$pid"
status=$?
check "the program ends with status 1 when its X server goes away (status $status)" test "$status" -eq 1
check "without an abort" bash -c "! grep -q -e terminate -e Aborted '$errors'"

exit $((failures > 0))
