#!/usr/bin/env bash
# Builds a release into dist/: the Debian package, the Windows program and its installer, the
# browser page and the installable page (a folder for a web site), the lesson's worksheet and
# teacher's notes (PDF), each named with the project's version (CMakeLists.txt), and their
# SHA256SUMS.
# A release is the last commit (or the one given), built from scratch: changes not committed are
# left out. Two runs from the same commit give the same bytes (tools/check_reproducible.sh
# compares them).
# It builds under build-release/ (source, linux, win, web), the Windows and browser libraries
# there too, once; --win-prefix and --web-prefix reuse libraries already built by
# tools/windows.sh (build-win/prefix) and tools/web.sh (build-web/third-party/freetype).
# Usage: tools/release.sh [--commit REV] [--dist DIR] [--build DIR] [--win-prefix DIR] [--web-prefix DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/release.sh [--commit REV] [--dist DIR] [--build DIR] [--win-prefix DIR] [--web-prefix DIR]"
commit=HEAD dist=dist build=build-release win_prefix= web_prefix=
while (($#)); do
  [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
  case $1 in
    --commit) commit=$2 ;;
    --dist) dist=$2 ;;
    --build) build=$2 ;;
    --win-prefix) win_prefix=$(realpath "$2") ;;
    --web-prefix) web_prefix=$(realpath "$2") ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift 2
done
build=$(realpath -m "$build")
commit=$(git rev-parse --verify "$commit^{commit}")

# What a build may not depend on: the time (the package's file dates, the Windows program's
# link time come from the commit) and the file mode creation mask (the package's folders).
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct "$commit")}
umask 022
echo "== the release of commit $commit =="

tools/install-packages.sh packages.txt packages-windows.txt packages-web.txt packages-lesson.txt
source=$build/source
rm -rf "$source" "$build/linux" "$build/win" "$build/web" "$build/lesson"
mkdir -p "$source"
git archive "$commit" | tar -x -C "$source"
# Each build maps its own folder and the source folder out of what it makes (ZAKON_REPRODUCIBLE).
configure() { cmake -S "$source" -B "$@" -DZAKON_REPRODUCIBLE=ON >/dev/null; }

echo "== Linux: the program and its Debian package =="
configure "$build/linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build/linux" -j2 --target zakon2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/linux/CMakeCache.txt")
rm -rf "$build/linux/package"
cpack --config "$build/linux/CPackConfig.cmake" -G DEB -B "$build/linux/package" >/dev/null
deb=zakon2_${version}_$(dpkg --print-architecture).deb

echo "== the lesson's sheets =="
"$source/tools/make_lesson.sh" --build "$build/linux" --out "$build/lesson" --prefix "zakon2-$version-" >/dev/null

echo "== Windows: the program and its installer =="
if [ -z "$win_prefix" ]; then
  "$source/tools/windows-libraries.sh" "$build/third-party-win"
  win_prefix=$build/third-party-win/prefix
fi
configure "$build/win" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64.cmake" -DZAKON_WIN_PREFIX="$win_prefix" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build/win" -j2 --target installer

echo "== the browser page =="
if [ -z "$web_prefix" ]; then
  web_prefix=$build/third-party-web/freetype
  "$source/tools/web-libraries.sh" "$web_prefix"
fi
configure "$build/web" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/emscripten.cmake" -DZAKON_WEB_PREFIX="$web_prefix" \
  -DCMAKE_BUILD_TYPE=Release
cmake --build "$build/web" -j2 --target zakon2_app

echo "== every file names version $version =="
fail() { echo "FAIL: $*" >&2; exit 1; }
# The Windows files' version resource: the string after ProductVersion (UTF-16).
product_version() { strings -el -n 3 "$1" | grep -A1 -x ProductVersion | sed -n 2p; }
title=$(sed -n 's/^ZAKON_TITLE:INTERNAL=//p' "$build/linux/CMakeCache.txt")
[ "$("$build/linux/zakon2" --version)" = "$title $version" ] || fail "zakon2 --version"
[ "$(dpkg-deb -f "$build/linux/package/$deb" Version)" = "$version" ] || fail "the package's Version"
metainfo=$(dpkg-deb --fsys-tarfile "$build/linux/package/$deb" | tar -xO ./usr/share/metainfo/cz.tesvaruv.zakon2.metainfo.xml)
grep -q "<release version=\"$version\"" <<<"$metainfo" || fail "the metainfo's release"
[ "$(product_version "$build/win/zakon2.exe")" = "$version" ] || fail "zakon2.exe's ProductVersion"
[ "$(product_version "$build/win/zakon2-setup.exe")" = "$version" ] || fail "zakon2-setup.exe's ProductVersion"
grep -q "<meta name=\"version\" content=\"$version\">" "$build/web/zakon2.html" || fail "the page's version"
grep -q "<meta name=\"version\" content=\"$version\">" "$build/web/zakon2-app/index.html" || fail "the installable page's version"
grep -q "'$version-[0-9a-f]\{12\}'" "$build/web/zakon2-app/sw.js" || fail "the service worker's cache"

rm -rf "$dist"
mkdir -p "$dist"
files=("$deb" "zakon2-$version-setup.exe" "zakon2-$version.exe" "zakon2-$version.html"
       "zakon2-$version-pracovni-list.pdf" "zakon2-$version-poznamky-pro-ucitele.pdf")
cp "$build/linux/package/$deb" "$dist/${files[0]}"
cp "$build/win/zakon2-setup.exe" "$dist/${files[1]}"
cp "$build/win/zakon2.exe" "$dist/${files[2]}"
cp "$build/web/zakon2.html" "$dist/${files[3]}"
cp "$build/lesson/${files[4]}" "$build/lesson/${files[5]}" "$dist/"
app=zakon2-$version-web
cp -r "$build/web/zakon2-app" "$dist/$app"
(cd "$dist" && sha256sum "${files[@]}" $(find "$app" -type f | sort) >SHA256SUMS)

# The sizes as the README's table of the release's files shows them.
echo "| file | size |"
echo "| --- | --- |"
# A size in MB, or in kB below a tenth of one (the teacher's notes), and in grouped bytes.
size() { # bytes
  local grouped
  grouped=$(sed ':a;s/\B[0-9]\{3\}\>/ &/;ta' <<<"$1")
  awk -v b="$1" -v g="$grouped" 'BEGIN { if (b < 1e5) printf "%.0f kB (%s bytes)", b / 1e3, g; else printf "%.1f MB (%s bytes)", b / 1e6, g }'
}
for file in "${files[@]}"; do
  echo "| \`$file\` | $(size "$(stat -c %s "$dist/$file")") |"
done
echo "| \`$app/\` | $(size "$(du -sb "$dist/$app" | cut -f1)") |"
echo "$(realpath "$dist"):"
cat "$dist/SHA256SUMS"
