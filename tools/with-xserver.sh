#!/usr/bin/env bash
# Runs a command with a private X server (Xvfb) and, with --wm, the openbox window manager.
# Usage: tools/with-xserver.sh [--wm] [--screen WxHxD] command [args…]
set -euo pipefail

wm=0
screen=1280x800x24
while (($#)); do
  case "$1" in
    --wm) wm=1; shift ;;
    --screen) screen=$2; shift 2 ;;
    *) break ;;
  esac
done

# Xvfb picks a free display number itself and writes it to the descriptor we give it.
number_file=$(mktemp)
# -noreset: without a window manager the server would otherwise restart whenever its last
# client leaves, refusing the next program for a moment.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
export ZAKON_XSERVER_PID=$xvfb   # for measurements of the server's own share
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$number_file"
}
trap cleanup EXIT

for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.05; done
[ -s "$number_file" ] || { echo "with-xserver: Xvfb did not start" >&2; exit 1; }
display=":$(tr -d '[:space:]' <"$number_file")"

export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || { echo "with-xserver: Xvfb did not start on $display" >&2; exit 1; }

if ((wm)); then
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
  # openbox announces itself before it is ready to manage windows.
  sleep 1
fi

"$@"
