#!/usr/bin/env bash
# Regenerates docs/screenshot.png, the README's picture of the program mid-orbit, drawn by the
# off-screen backend under the Czech locale (so the readouts show a decimal comma).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target screenshot >/dev/null
if ! locale -a | grep -qi '^cs_CZ.utf8$'; then
  localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8
fi
mkdir -p docs
LC_ALL=cs_CZ.UTF-8 build/tools/screenshot docs/screenshot.png 820
echo "wrote docs/screenshot.png"
