#!/usr/bin/env bash
# Builds static SDL2 and FreeType for 64-bit Windows from Debian's source packages into a
# prefix, once: a stamp naming the source versions keeps later runs from rebuilding them.
# Usage: tools/windows-libraries.sh <build folder>   (the prefix is <build folder>/prefix)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "$1")
prefix=$build/prefix
toolchain=$PWD/cmake/mingw-w64.cmake
jobs=$(nproc)

# Source package, a binary package built from it (whose version names the build), then the CMake options that build it static for the Windows program: SDL2
# with the Windows video and the WASAPI, DirectSound and winmm audio drivers, nothing else the
# program does not use; FreeType without the compression and shaping libraries.
build_library() {
  local package=$1 binary=$2; shift 2
  local version; version=$(apt-cache show --no-all-versions "$binary" | sed -n 's/^Version: //p')
  local stamp=$prefix/.built-$package
  if [ "$(cat "$stamp" 2>/dev/null)" = "$version $*" ]; then return; fi
  echo "== building $package for Windows into $prefix =="
  local started=$SECONDS
  rm -rf "$build/src/$package"
  tools/fetch-source.sh "$package" "$build/src/$package"
  local source; source=$(find "$build/src/$package" -mindepth 1 -maxdepth 1 -type d | head -1)
  cmake -S "$source" -B "$build/src/$package/build" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$build/src/$package/build" -j"$jobs" >/dev/null
  cmake --install "$build/src/$package/build" >/dev/null
  rm -rf "$build/src/$package"
  echo "$version $*" >"$stamp"
  echo "== built $package for Windows in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s on $(nproc) cores =="
}

mkdir -p "$prefix"
build_library libsdl2 libsdl2-dev -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_RENDER=OFF \
  -DSDL_DIRECTX=ON -DSDL_WASAPI=ON -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF
build_library freetype libfreetype-dev -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
