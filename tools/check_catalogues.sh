#!/usr/bin/env bash
# Checks that every language's catalogue has the keys of the Czech one, no other keys, each text
# translated, and a key with plural forms wherever the Czech one has them; and that msgfmt
# accepts each file as it is (its header, the number of plural forms, the format of each text).
# Prints each fault and ends with status 1 if there is one.
# Usage: tools/check_catalogues.sh [czech.po other.po…]   (none: each folder of res/words that
#        has a cs.po, the program's, the desktop entry's and the installer's: its cs.po and the others)
set -euo pipefail
export LC_ALL=C.UTF-8

if (($# == 0)); then
  cd "$(dirname "$0")/.."
  shopt -s nullglob
  status=0
  for czech in res/words/cs.po res/words/*/cs.po; do
    others=()
    for po in "$(dirname "$czech")"/*.po; do [ "$po" = "$czech" ] || others+=("$po"); done
    ((${#others[@]} == 0)) || bash "$0" "$czech" "${others[@]}" || status=1
  done
  exit "$status"
fi
czech=$1
shift

# Each key of a catalogue as "key TAB kind", kind being "plural" or "single", with "untranslated"
# after it when every text of the key is empty (the header, msgid "", is not a key). msgcat
# first writes every string on one line.
keys() {
  msgcat --no-wrap --no-location "$1" | awk '
    function flush() {
      if (key != "") print key "\t" (plural ? "plural" : "single") (filled ? "" : "\tuntranslated")
      key = ""; plural = 0; filled = 0
    }
    /^msgid "/ { flush(); key = substr($0, 8, length($0) - 8); next }
    /^msgid_plural / { plural = 1; next }
    /^msgstr(\[[0-9]+\])? "/ { if ($0 !~ /^msgstr(\[[0-9]+\])? ""$/) filled = 1; next }
    /^"/ { if (key != "" && !filled) filled = 1 }   # a continued text is not empty
    END { flush() }' | LC_ALL=C sort
}

faults=0
fault() { echo "$1"; faults=1; }

czech_keys=$(keys "$czech")
for po in "$@"; do
  name=$po
  if ! problems=$(msgfmt --check --output-file=/dev/null "$po" 2>&1); then
    fault "$name: msgfmt --check refuses it:"
    printf '%s\n' "$problems" | sed 's/^/  /'
  fi
  # The Czech keys first, then theirs, in one pass.
  report=$(awk -F'\t' -v name="$name" -v czech="$czech" '
    FNR == NR { kind[$1] = $2; next }
    {
      seen[$1] = 1
      if (!($1 in kind)) { print name " carries " $1 ", which " czech " does not have"; next }
      if ($2 != kind[$1]) print name ": " $1 " is " $2 ", in " czech " " kind[$1]
      if ($3 == "untranslated") print name ": " $1 " is not translated"
    }
    END { for (k in kind) if (!(k in seen)) print name " lacks " k }' \
    <(printf '%s\n' "$czech_keys") <(keys "$po") | LC_ALL=C sort)
  [ -z "$report" ] || fault "$report"
done
exit "$faults"
