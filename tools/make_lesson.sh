#!/usr/bin/env bash
# Makes the lesson's printed sheets, the pupil's worksheet and the teacher's notes, as A4 PDF
# from their Markdown in docs/lesson/: each picture is the off-screen program's frame of the
# lesson link before it, at print resolution, and each expected value is what the program
# itself says (lesson_picture), so a change of the program changes the sheets.
# Usage: tools/make_lesson.sh [--build DIR] [--out DIR] [--prefix TEXT]
#   --build  the build folder with the program's libraries (build/; configured if it is not)
#   --out    where the PDFs go (build/lesson-sheets/), --prefix what their names begin with
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/make_lesson.sh [--build DIR] [--out DIR] [--prefix TEXT]"
build=build out=build/lesson-sheets prefix=
while (($#)); do
  [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
  case $1 in
    --build) build=$2 ;;
    --out) out=$2 ;;
    --prefix) prefix=$2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift 2
done

# The fonts embedded in the PDFs carry a date: the last commit's, so two runs give the same bytes.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}
tools/install-packages.sh packages.txt packages-lesson.txt
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target lesson_picture >/dev/null
source tools/lesson_links.sh
sheets=(docs/lesson/pracovni-list.md docs/lesson/poznamky-pro-ucitele.md)
work=$out/work
rm -rf "$work"
mkdir -p "$work/obrazky"

# The pictures, and what the program says in each of them.
lesson_draw "$build/tools/lesson_picture" "$work" "${sheets[@]}"
mv "$work"/*.png "$work/obrazky/"

cp docs/lesson/sheet.css "$work/"
mkdir -p "$out"
for sheet in "${sheets[@]}"; do
  base=$(basename "$sheet" .md)
  lesson_fill "$work" "$sheet" >"$work/$base.md"
  # Pictures inside the page: the PDF names each by its address, which would name the folder.
  pandoc --self-contained --from markdown --to html5 --css sheet.css --resource-path "$work" \
    --output "$work/$base.html" "$work/$base.md"
  weasyprint "$work/$base.html" "$out/$prefix$base.pdf" 2> >(grep -v '^WARNING: Ignored' >&2)
  echo "wrote $out/$prefix$base.pdf"
done
