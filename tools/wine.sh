#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own, made on first use: offline, and with
# no debugger attached to a crash, so that a crashing program fails instead of waiting.
# Usage: tools/wine.sh <prefix folder> <program.exe> [arguments…]
set -euo pipefail
WINEPREFIX=$(realpath -m "$1")
shift
export WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installers (there is no network), no desktop menu entries on the host.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64

if [ ! -f "$WINEPREFIX/.initialised" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9   # tests started side by side make the prefix once
  if [ ! -f "$WINEPREFIX/.initialised" ]; then
    rm -rf "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d '' /f >/dev/null
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 0 /f >/dev/null
    /usr/lib/wine/wineserver -w
    touch "$WINEPREFIX/.initialised"
  fi
  exec 9>&-
fi
exec "$wine" "$@"
