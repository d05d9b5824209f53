#!/usr/bin/env bash
# Checks that a release is reproducible: builds the last commit twice with tools/release.sh, in
# two build folders and into two dist folders under build-reproducible/, and compares the two
# byte for byte. The third-party libraries are inputs, built once (as release.sh builds them,
# under build-release/) or taken from the prefixes given. As long as two releases: not a test of
# tools/test.sh.
# Usage: tools/check_reproducible.sh [--win-prefix DIR] [--web-prefix DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/check_reproducible.sh [--win-prefix DIR] [--web-prefix DIR]"
win_prefix= web_prefix=
while (($#)); do
  [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
  case $1 in
    --win-prefix) win_prefix=$(realpath "$2") ;;
    --web-prefix) web_prefix=$(realpath "$2") ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift 2
done

tools/install-packages.sh packages.txt packages-windows.txt packages-web.txt
if [ -z "$win_prefix" ]; then
  tools/windows-libraries.sh build-release/third-party-win
  win_prefix=$PWD/build-release/third-party-win/prefix
fi
if [ -z "$web_prefix" ]; then
  web_prefix=$PWD/build-release/third-party-web/freetype
  tools/web-libraries.sh "$web_prefix"
fi

out=build-reproducible
rm -rf "$out"
commit=$(git rev-parse HEAD)   # both of the same commit, whatever is committed meanwhile
for run in 1 2; do
  echo "== release $run of 2 =="
  tools/release.sh --commit "$commit" --build "$out/build-$run" --dist "$out/dist-$run" \
    --win-prefix "$win_prefix" --web-prefix "$web_prefix"
done

echo "== the two releases compared =="
status=0
for file in $(cd "$out/dist-1" && find . -type f | sort); do
  name=${file#./}
  if cmp "$out/dist-1/$name" "$out/dist-2/$name"; then echo "same: $name"; else status=1; fi
done
diff <(cd "$out/dist-1" && find . | sort) <(cd "$out/dist-2" && find . | sort) || status=1
if [ "$status" = 0 ]; then
  echo "PASS: two builds in different folders gave the same bytes"
else
  echo "FAIL: the releases in $out/dist-1 and $out/dist-2 differ" >&2
fi
exit "$status"
