#!/usr/bin/env bash
# The lesson links' check finds each kind of fault in a sheet made to hold them, and says so in
# the words fixture/lesson-faults.expected holds (the program's own line on the link it refuses
# left out: its words are the command line's). Usage: lesson_faults.sh <lesson_picture>
set -uo pipefail
cd "$(dirname "$0")/../.."
if found=$(bash tests/docs/lesson_links.sh "$1" tests/docs/fixture/lesson-faults.md 2>&1); then
  echo "FAIL: the check passed a sheet full of faults"
  exit 1
fi
diff <(sort tests/docs/fixture/lesson-faults.expected) <(grep -v "^zakon2: " <<<"$found" | sort)
