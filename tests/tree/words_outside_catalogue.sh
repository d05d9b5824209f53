#!/usr/bin/env bash
# Prints the user's words that stand outside the catalogues (res/words/*.po) and fails if there
# are any. Usage: words_outside_catalogue.sh <source root>
#  - in the program's C++ and the page's scripts: a string literal, outside comments, with a
#    Czech or Slovak letter (the program's own languages' letters mark its words; words of
#    plain ASCII letters, such as "Start", this cannot tell from identifiers);
#  - in the layouts (res/*.form): a Caption that is neither empty, a key of the words
#    ("main.start"), a mark ('?'), nor the form's own name;
#  - in the templates that the build merges the catalogues of res/words/desktop and
#    res/words/installer into (the desktop entry, the metainfo, the installer's script), which
#    are English: a line, outside comments, with one of the letters but in the program's title.
# Each language's grammar (words/*Grammar.cpp) is a catalogue's part and writes its own words.
set -euo pipefail
cd "$1"
letters='áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ'
found=0
while IFS= read -r -d '' file; do
  case "$file" in words/*Grammar.cpp) continue ;; esac
  # Comments away (// to the end of a line, and lines inside /* */ or starting with *), then
  # the literals with one of the letters.
  if sed -e 's@//.*$@@' -e '/^\s*\*/d' -e '/^\s*\/\*/d' "$file" | grep -nP "[\"'][^\"']*[$letters][^\"']*[\"']" |
     sed "s@^@$file:@"; then
    found=1
  fi
done < <(git ls-files -z -- 'words/*.cpp' 'words/*.h' 'sim/*' 'lesson/*' 'render/*' 'controls/*' 'app/*.cpp' 'app/*.h' \
                           'platform/*.cpp' 'platform/*.h' 'platform/web/*.js' 'platform/web/*.html' ':!*CMakeLists.txt')
if grep -HnP "^\s*Caption = (?!''|'([a-z0-9]+\.)+[a-z0-9]+'|'\?'|'frm[A-Za-z]+')" res/*.form; then
  found=1
fi
title=$(sed -n 's/^set(ZAKON_TITLE "\([^"]*\)".*/\1/p' CMakeLists.txt)
for file in res/zakon2.desktop.in res/*.metainfo.xml.in res/windows/installer.nsi; do
  [ -e "$file" ] || continue
  if sed -e '/^\s*[#;]/d' -e '/<!--/,/-->/d' -e 's/&#160;/ /g' -e "s/\xc2\xa0/ /g" -e "s/${title:-^$}//g" "$file" |
     grep -nP "[$letters]" | sed "s@^@$file:@"; then
    found=1
  fi
done
if ((found)); then
  echo "These words stand outside the catalogues of res/words: give each its place there."
  exit 1
fi
echo "No words outside the catalogues."
