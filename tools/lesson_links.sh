# The lesson links of the worksheets (docs/lesson/*.md), for tools/make_lesson.sh, which draws
# their pictures and fills in their values, and for the test that opens each of them.
# A task names its link on one line,
#   Odkaz: `zakon2 --orbit halley --areas 6` · na stránce `zakon2.html#orbit=halley&areas=6` · Halleyova kometa, 6 ploch
# the program's command, the page's address, and the state they open in words: the orbit as the
# panel's list names it ("výchozí obrazovka" with the panel closed) and how many areas it shows.
# A picture after it, ![…](obrazky/NAME.png), is that link's frame.
# Sourced; bash.

# The scale of the pictures: the window's 800 units 16 cm wide at about 250 dots an inch.
lesson_print_scale=2

# One line a link, its fields between |: picture name (- for none), the command's options,
# the page's #keys, the state. Fails naming the file and line of a picture with no link of its own before it.
lesson_links() { # sheet.md…
  awk '
    function flush() { if (pending) print "-|" options "|" fragment "|" state; pending = 0 }
    FNR == 1 { flush() }
    /^Odkaz: / {
      flush()
      if (!match($0, /^Odkaz: `zakon2[^`]*` · na stránce `zakon2\.html[^`]*` · .+$/)) {
        printf "%s:%d: a link is written Odkaz: `zakon2 …` · na stránce `zakon2.html#…` · state\n", FILENAME, FNR > "/dev/stderr"
        failed = 1; next
      }
      split($0, part, "`")
      options = substr(part[2], 8); fragment = substr(part[4], 12)
      state = $0; sub(/^.*` · /, "", state)
      pending = 1; next
    }
    /!\[[^]]*\]\(obrazky\/[^)]*\.png\)/ {
      if (!pending) { printf "%s:%d: a picture with no Odkaz: line of its own before it\n", FILENAME, FNR > "/dev/stderr"; failed = 1; next }
      name = $0; sub(/^.*\(obrazky\//, "", name); sub(/\.png\).*$/, "", name)
      print name "|" options "|" fragment "|" state
      pending = 0
    }
    END { flush(); exit failed }
  ' "$@"
}

# The values a sheet asks for, {{ID:CONTROL}} (ID a picture's name, ID/P or ID/A its link run on
# to the perihelion or the aphelion), one ID a line: what lesson_picture has to be run for.
lesson_value_ids() { # sheet.md…
  grep -oh '{{[^}]*}}' "$@" | sed 's/^{{//; s/}}$//; s/^[A-Za-z]* //' | tr ' ' '\n' | sed 's/:.*//' | sort -u
}

# The sheet with each {{…}} replaced by what the program said, from DIR/ID.txt (lesson_picture's
# "control=text" lines; ID/P is DIR/ID@P.txt):
#   {{ID:CONTROL}}          the control's text as it stands;
#   {{ratio X:C Y:D}}       the first number of X's C over that of Y's D, a whole number;
#   {{years ID}}            an area's time in years (the second number of its first row);
#   {{T ID}}                the period as all the areas' years together;
#   {{third ID}}            a³/T² of the orbit's a and T as the panel gives them (lblDoba).
# Fails naming a value the program did not give.
lesson_fill() { # DIR sheet.md
  local dir=$1 sheet=$2
  awk -v dir="$dir" '
    function text(id, control,  file, line, n) {
      sub(/\//, "@", id); file = dir "/" id ".txt"
      while ((getline line < file) > 0)
        if (index(line, control "=") == 1) { close(file); return substr(line, length(control) + 2) }
      close(file)
      printf "%s:%d: the program gives no %s for %s\n", FILENAME, FNR, control, id > "/dev/stderr"
      failed = 1; return "?"
    }
    function rows(id,  file, line, n) {
      file = dir "/" id ".txt"; n = 0
      while ((getline line < file) > 0) n += line ~ /^lblCas[0-9]+=/
      close(file); return n
    }
    # The k-th decimal number of a text (comma decimals), as a number.
    function number(s, k,  i) {
      for (i = 1; i <= k; i++) {
        if (!match(s, /[0-9]+(,[0-9]+)?/)) { failed = 1; return 0 }
        found = substr(s, RSTART, RLENGTH); s = substr(s, RSTART + RLENGTH)
      }
      sub(/,/, ".", found); return found + 0
    }
    function comma(x, decimals,  s) { s = sprintf("%." decimals "f", x); sub(/\./, ",", s); return s }
    function value(spec,  w, n, p, q, T, s) {
      n = split(spec, w, " ")
      if (n == 1) { split(w[1], p, ":"); return text(p[1], p[2]) }
      if (w[1] == "ratio") { split(w[2], p, ":"); split(w[3], q, ":"); return comma(number(text(p[1], p[2]), 1) / number(text(q[1], q[2]), 1), 0) }
      T = rows(w[2]) * number(text(w[2], "lblCas1"), 2)
      if (w[1] == "years") return comma(number(text(w[2], "lblCas1"), 2), 1)
      if (w[1] == "T") return comma(T, 1)
      if (w[1] == "third") { s = text(w[2], "lblDoba"); return comma(number(s, 1) ^ 3 / number(s, 2) ^ 2, 3) }
      printf "%s:%d: no value is called %s\n", FILENAME, FNR, w[1] > "/dev/stderr"; failed = 1; return "?"
    }
    {
      line = $0; out = ""
      while (match(line, /[{][{][^}]*[}][}]/)) {
        # value() matches numbers too: the place of this {{…}} is kept before it is called.
        before = substr(line, 1, RSTART - 1); spec = substr(line, RSTART + 2, RLENGTH - 4)
        line = substr(line, RSTART + RLENGTH)
        out = out before value(spec)
      }
      print out line
    }
    END { exit failed }
  ' "$sheet"
}

# Opens each link of the sheets with lesson_picture as a pupil would open it, at the print scale:
# DIR/NAME.png and DIR/NAME.txt for a link with a picture, DIR/odkaz-K.* for the K-th without;
# DIR/NAME@P.* and DIR/NAME@A.* for the values the sheets read at an apsis; DIR/links lists
# them as lesson_links does. Fails when a sheet's link is malformed or the program refuses one.
lesson_draw() { # lesson_picture DIR sheet.md…
  local tool=$1 dir=$2 links name options fragment state words id k=0 status=0
  shift 2
  links=$(lesson_links "$@") || status=1
  while IFS='|' read -r name options fragment state; do
    if [ "$name" = - ]; then k=$((k + 1)); name=odkaz-$k; fi
    read -ra words <<<"$options"
    "$tool" "$dir/$name.png" "${words[@]}" --scale "$lesson_print_scale" >"$dir/$name.txt" || status=1
    printf '%s|%s|%s|%s\n' "$name" "$options" "$fragment" "$state" >>"$dir/links"
  done <<<"$links"
  for id in $(lesson_value_ids "$@"); do
    case $id in */P | */A) ;; *) continue ;; esac
    options=$(awk -F'|' -v name="${id%/*}" '$1 == name { print $2; exit }' "$dir/links")
    read -ra words <<<"$options"
    "$tool" "$dir/${id%/*}@${id#*/}.png" "--then=${id#*/}" "${words[@]}" >"$dir/${id%/*}@${id#*/}.txt" || status=1
  done
  return $status
}
