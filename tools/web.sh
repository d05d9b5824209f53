#!/usr/bin/env bash
# Builds the program for web browsers: installs the missing Debian packages, builds FreeType for
# the browser once (into build-web/third-party), builds into build-web/ and prints the path of
# the page, one self-contained file that works when opened from the disk.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh packages.txt packages-web.txt
tools/web-libraries.sh build-web/third-party/freetype
cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release \
  -DZAKON_WEB_PREFIX="$PWD/build-web/third-party/freetype" "$@" >/dev/null
cmake --build build-web -j2
echo "$PWD/build-web/zakon2.html"
