#!/usr/bin/env bash
# The catalogues' check on catalogues made to hold each fault: it must name exactly those in
# catalogue_faults.txt (msgfmt's own words, indented under its line, left out) and end with
# status 1; the Czech catalogue checked against itself passes.
set -uo pipefail
cd "$(dirname "$0")"
out=$(bash ../../tools/check_catalogues.sh fixtures/catalogues/cs.po fixtures/catalogues/xx.po fixtures/catalogues/yy.po)
status=$?
printf '%s\n' "$out" | grep -v '^  ' | diff catalogue_faults.txt - || exit 1
[ "$status" = 1 ] || { echo "status $status, expected 1"; exit 1; }
bash ../../tools/check_catalogues.sh fixtures/catalogues/cs.po fixtures/catalogues/cs.po || { echo "the Czech catalogue against itself fails"; exit 1; }
