#!/usr/bin/env bash
# Builds FreeType for the browser from Debian's source package into a prefix, once: a later run
# finds the prefix built with the same module list and does nothing.
# Usage: tools/web-libraries.sh <prefix>
set -euo pipefail
prefix=$(realpath -m "$1")
modules=$(realpath "$(dirname "$0")/../cmake/emscripten/ftmodule.h")
[ -f "$prefix/lib/libfreetype.a" ] && cmp -s "$modules" "$prefix/ftmodule.h" && exit 0

work="$prefix.work"
rm -rf "$work"
"$(dirname "$0")/fetch-source.sh" freetype "$work/src"
source=$(echo "$work"/src/freetype-*/)
cp "$modules" "$source/include/freetype/config/ftmodule.h"
# The program reads TrueType fonts from memory: none of the optional compressed formats.
NODE_PATH=/usr/share/nodejs emcmake cmake -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >/dev/null
cmake --build "$work/build" -j2 >/dev/null
cmake --install "$work/build" >/dev/null
cp "$modules" "$prefix/ftmodule.h"
rm -rf "$work"
