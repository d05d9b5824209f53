#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own, made on first use: offline, and with
# no debugger attached to a crash, so that a crashing program fails instead of waiting.
# Usage: tools/wine.sh <prefix folder> <program.exe> [arguments…]
#        tools/wine.sh <prefix folder> --start-server | --stop-server
# Wine's server for a prefix ends a few seconds after the prefix's last program; a program that
# starts just then loses its connection ("recvmsg: Connection reset by peer"). Tests that start
# programs one after another and side by side keep one server for the whole run instead:
# --start-server makes the prefix if needed and keeps its server (and Wine's own services) up
# until --stop-server ends it.
set -euo pipefail
WINEPREFIX=$(realpath -m "$1")
shift
export WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installers (there is no network), no desktop menu entries on the host.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

if [ "${1:-}" = --stop-server ]; then
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  exit 0
fi

if [ ! -f "$WINEPREFIX/.initialised" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9   # tests started side by side make the prefix once
  if [ ! -f "$WINEPREFIX/.initialised" ]; then
    rm -rf "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1
    "$wineserver" -w
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d '' /f >/dev/null
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 0 /f >/dev/null
    "$wineserver" -w
    touch "$WINEPREFIX/.initialised"
  fi
  exec 9>&-
fi

if [ "${1:-}" = --start-server ]; then
  # A server left over from a run that did not end cleanly would keep its old persistence.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  # Detached from the caller's output, as are the services the first program starts, so that
  # nothing the run waits on stays open.
  "$wineserver" -p </dev/null >/dev/null 2>&1
  "$wine" wineboot </dev/null >/dev/null 2>&1
  exit 0
fi
exec "$wine" "$@"
