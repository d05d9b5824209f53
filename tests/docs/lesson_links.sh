#!/usr/bin/env bash
# Every lesson link of the sheets opens the program in the state its task states: the link's
# command and its page address draw the same frame and say the same, the panel names the orbit
# the task names (closed on "výchozí obrazovka"), the window is as wide as the panel makes it
# exactly when it is open, as many areas are shown as the task says, and each value the notes
# ask for is one the program gives. The frames are the pictures tools/make_lesson.sh prints.
# Usage: lesson_links.sh <lesson_picture> [sheet.md…] (the sheets of docs/lesson/ without any)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=$(realpath "$1")
shift
sheets=("$@")
((${#sheets[@]})) || sheets=("$root/docs/lesson/pracovni-list.md" "$root/docs/lesson/poznamky-pro-ucitele.md")
source "$root/tools/lesson_links.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

lesson_draw "$tool" "$dir" "${sheets[@]}" || fail "a link does not open the program"
# The window's width over its height, in hundredths: 133 closed, 177 with the panel.
aspect() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%d", ($1*2^24 + $2*2^16 + $3*2^8 + $4) * 100 / ($5*2^24 + $6*2^16 + $7*2^8 + $8) }'; }
while IFS='|' read -r name options fragment state; do
  link="zakon2${options:+ $options}"
  [ -s "$dir/$name.png" ] || continue   # already reported: the program refused it
  if "$tool" "$dir/page.png" "${fragment:-#}&scale=$lesson_print_scale" >"$dir/page.txt"; then
    cmp -s "$dir/page.png" "$dir/$name.png" || fail "$link and zakon2.html$fragment draw different frames"
    cmp -s "$dir/page.txt" "$dir/$name.txt" || fail "$link and zakon2.html$fragment say different things"
  else
    fail "the page refuses zakon2.html$fragment"
  fi
  orbit=${state%%, *}
  areas=$(sed -n 's/^.*, \([0-9]*\) plo\(ch\|chy\)$/\1/p' <<<"$state")
  [ -n "$areas" ] || { fail "$link: the state '$state' is not 'orbit, N ploch'"; continue; }
  shown=$(sed -n 's/^lstDraha=//p' "$dir/$name.txt")
  if [ -n "$shown" ]; then
    [ "$shown" = "$orbit" ] || fail "$link: the panel shows $shown, the task says $orbit"
    counted=$(grep -cE '^lblCas[0-9]+=' "$dir/$name.txt")
    [ "$(aspect "$dir/$name.png")" = 177 ] || fail "$link: the panel is open but the window is not as wide as it makes it"
  else
    [ "$orbit" = "výchozí obrazovka" ] || fail "$link: the panel is closed, the task says $orbit"
    counted=$(grep -cE '^lblT[0-9]+=' "$dir/$name.txt")
    [ "$(aspect "$dir/$name.png")" = 133 ] || fail "$link: the panel is closed but the window is not 4:3"
  fi
  [ "$counted" = "$areas" ] || fail "$link: the window shows $counted areas, the task says $areas"
done <"$dir/links"
for sheet in "${sheets[@]}"; do
  lesson_fill "$dir" "$sheet" >/dev/null || fail "$(basename "$sheet") asks for a value the program does not give"
done
exit $failed
