#!/usr/bin/env bash
# The link checker on a page made to hold each kind of broken link (and links that only look
# broken): it must name exactly the broken ones, in expected.txt, and end with status 1.
set -uo pipefail
cd "$(dirname "$0")"
out=$(bash ../../tools/check_links.sh fixture/README.md fixture/sub/other.md)
status=$?
printf '%s\n' "$out" | diff expected.txt - || exit 1
[ "$status" = 1 ] || { echo "status $status, expected 1"; exit 1; }
