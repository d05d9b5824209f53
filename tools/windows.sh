#!/usr/bin/env bash
# Cross-builds the Windows program with Debian's mingw-w64: installs the Debian packages that
# are missing, builds static SDL2 and FreeType once into build-win/prefix, then writes
# build-win/zakon2.exe and its installer build-win/zakon2-setup.exe.
# Usage: tools/windows.sh [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh packages.txt packages-windows.txt
tools/install-locales.sh
tools/windows-libraries.sh build-win
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
  -DZAKON_WIN_PREFIX="$PWD/build-win/prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build-win -j"$(nproc)"
ls -l build-win/zakon2.exe build-win/zakon2-setup.exe
