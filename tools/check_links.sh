#!/usr/bin/env bash
# Checks that every relative link in the given Markdown files resolves: the file or folder it
# names exists, and a #anchor names a heading of the Markdown file it points into. Links to
# other sites and links inside code are left alone. Prints each broken link and ends with
# status 1 if there is one.
# Usage: tools/check_links.sh [file.md…]   (no file: README.md and docs/*.md, from the top folder)
set -euo pipefail
export LC_ALL=C.UTF-8   # so that lower-casing and [:alnum:] know letters such as "ů"

if (($# == 0)); then
  cd "$(dirname "$0")/.."
  shopt -s nullglob
  set -- README.md docs/*.md
fi

# The prose of a Markdown file: fenced code blocks and `code spans` taken out.
prose() { awk '/^ *```/ { fenced = !fenced; next } !fenced' "$1" | sed -E 's/`[^`]*`//g'; }

# The anchors of a file's headings, as the hosting sites make them: lower case, punctuation
# dropped, spaces as hyphens; the second heading of the same name gets "-1", the third "-2".
anchors() {
  prose "$1" | sed -nE 's/^#{1,6} +(.*[^ #])[ #]*$/\1/p' |
    sed -E 's/.*/\L&/; s/[^[:alnum:] _-]//g; s/ /-/g' |
    awk '{ n = seen[$0]++; print (n ? $0 "-" n : $0) }'
}

broken=0
for file in "$@"; do
  [ -f "$file" ] || { echo "tools/check_links.sh: no file $file" >&2; exit 2; }
  dir=$(dirname "$file")
  # Inline links and pictures: [text](target) and ![alt](target), an optional "title" dropped.
  while IFS= read -r target; do
    case "$target" in
      *://* | mailto:*) continue ;;
    esac
    path=${target%%#*}
    anchor=
    [[ "$target" != *"#"* ]] || anchor=${target#*#}
    into=$file
    if [ -n "$path" ]; then
      into=$dir/$path
      if [ ! -e "$into" ]; then
        echo "$file: $target: no such file"
        broken=$((broken + 1))
        continue
      fi
    fi
    if [ -n "$anchor" ] && ! anchors "$into" | grep -qxF -- "$anchor"; then
      echo "$file: $target: no such heading in $into"
      broken=$((broken + 1))
    fi
  done < <(prose "$file" | grep -oE '\]\([^) ]+( "[^"]*")?\)' | sed -E 's/^\]\(([^) ]+).*/\1/')
done

if ((broken)); then
  echo "$broken broken links"
  exit 1
fi
