#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds into build/. Prints
# only what it builds: a build with nothing to do is silent.
# Usage: tools/setup.sh [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh packages.txt
tools/install-locales.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)" | { grep -v '^\[ *[0-9]*%\] Built target ' || true; }
