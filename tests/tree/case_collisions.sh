#!/usr/bin/env bash
# Fails when two paths in the source tree (files, or the folders above them) differ only by
# case: a checkout on a case-insensitive file system (Windows, macOS) would keep one of them.
# Usage: case_collisions.sh <source folder>; without git there is no list of files, and it says so.
set -euo pipefail

git -C "$1" rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 0; }
collisions=$(git -C "$1" ls-files | awk -F/ '{ p = ""; for (i = 1; i <= NF; ++i) { p = p (i > 1 ? "/" : "") $i; print p } }' |
  sort -u | sort -f | uniq -Di)
if [ -n "$collisions" ]; then
  echo "paths that differ only by case:"
  echo "$collisions"
  exit 1
fi
echo "no two paths differ only by case"
