#!/usr/bin/env bash
# Checks the program as installed: the desktop entry and metainfo validate, `cmake --install` lays
# out exactly the program's files, the Debian package holds them and depends on the libraries the
# executable links, and the installed program starts under a private X server.
# Usage: install_test.sh metadata|prefix|deb|start SOURCE_DIR BUILD_DIR HAVE_PROGRAM(0|1)
set -euo pipefail

part=$1 src=$2 build=$3 have_program=$4
id=cz.tesvaruv.zakon2
title="2. tesvarův zákon"
nbsp=$'\xc2\xa0'
unset DESTDIR

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Paths relative to the prefix, sorted.
expected_files() {
  {
    if [ "$have_program" = 1 ]; then echo bin/zakon2; fi
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    for n in 16 32 48 128 256; do echo "share/icons/hicolor/${n}x$n/apps/zakon2.png"; done
  } | LC_ALL=C sort
}

install_into() {
  cmake --install "$build" --prefix "$1" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; fail "cmake --install into $1"; }
}

# desktop-file-validate exits 0 on warnings; only its hints are allowed to stay.
validate_desktop_entry() {
  local out
  out=$(desktop-file-validate "$1" 2>&1) || { echo "$out" >&2; fail "desktop-file-validate $1"; }
  echo "$out"
  if grep -qE ': (error|warning):' <<<"$out"; then fail "desktop-file-validate warns about $1"; fi
}

# Where a menu or a software centre wraps the title, "2." keeps its word: the space after it is a
# no-break space (U+00A0, in XML also &#160;) in every text of the file, comments left out.
title_unbroken() {
  local file=$1 texts
  texts=$(sed -e '/^#/d' -e '/<!--/,/-->/d' "$file")
  grep -qE "2\.($nbsp|&#160;)tesvarův" <<<"$texts" || fail "$file does not name the title"
  if grep -n '2\. ' <<<"$texts"; then fail "the title may break after \"2.\" in $file"; fi
}

check_metadata() {
  validate_desktop_entry "$build/$id.desktop"
  appstreamcli validate --no-net --strict "$build/$id.metainfo.xml" ||
    fail "appstreamcli validate $id.metainfo.xml"
  echo "PASS: desktop entry and metainfo validate"
  title_unbroken "$build/$id.desktop"
  [ "$(sed -n 's/^Name=//p' "$build/$id.desktop")" = "${title/ /$nbsp}" ] || fail "the desktop entry's Name is not the title"
  title_unbroken "$build/$id.metainfo.xml"
  echo "PASS: neither breaks the title after \"2.\""
}

check_prefix() {
  local prefix=$scratch/prefix n size
  install_into "$prefix"
  diff -u <(expected_files) <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "the installed files differ from the expected ones (- expected, + installed)"
  for n in 16 32 48 128 256; do
    size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${n}x$n/apps/zakon2.png")
    [ "$size" = "${n}x$n" ] || fail "the ${n}x$n icon is $size"
  done
  validate_desktop_entry "$prefix/share/applications/$id.desktop"
  # Checks the tree as a whole: the metainfo's launchable names the installed desktop entry.
  appstreamcli validate-tree --no-net --strict "$prefix" || fail "appstreamcli validate-tree"
  if [ "$have_program" != 1 ]; then
    skip "the data files install correctly; the project has no zakon2 target yet, so bin/zakon2 is not checked"
  fi
  [ -x "$prefix/bin/zakon2" ] || fail "bin/zakon2 is not executable"
  echo "PASS: the prefix holds exactly: $(expected_files | tr '\n' ' ')"
}

check_deb() {
  [ "$have_program" = 1 ] || skip "the project has no zakon2 target yet, so there is nothing to package"
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }
  local debs=("$scratch"/zakon2_*.deb)
  [ -f "${debs[0]}" ] || { cat "$scratch/cpack.log" >&2; fail "cpack made no zakon2_*.deb"; }
  local deb=${debs[0]}
  echo "built $(basename "$deb")"
  dpkg-deb -f "$deb" Package Version Section Maintainer Depends
  diff -u <(expected_files | sed 's|^|usr/|') \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort) ||
    fail "the package's files differ from the expected ones (- expected, + packaged)"
  [ "$(dpkg-deb -f "$deb" Package)" = zakon2 ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libsdl2 libfreetype; do
    grep -q "\b$lib" <<<"$depends" || fail "Depends does not name $lib: $depends"
  done
  echo "PASS: the package holds the program's files and depends on: $depends"
}

# A zombie still answers kill -0, so look at the process state itself.
alive() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) && [ "$state" != Z ]
}

# The first window of process $1 whose UTF-8 name (_NET_WM_NAME) is the title. Searched by process,
# since xdotool's --name reads the legacy WM_NAME, which toolkits encode in ways it cannot always read.
find_window() {
  local window
  for window in $(xdotool search --pid "$1" 2>/dev/null || true); do
    if [ "$(xprop -id "$window" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$title\"" ]; then
      echo "$window"
      return
    fi
  done
}

# Runs inside the private X server: the program must show its window, or at least keep running.
watch_program() {
  local program=$1 desktop_entry=$2 window= tick wm_class
  "$program" >"$scratch/zakon2.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
  # Up to 5 s for the window; the program must also live through at least 2 s.
  for tick in $(seq 50); do
    alive "$pid" || { cat "$scratch/zakon2.log" >&2; fail "zakon2 ended after about $((tick / 10)) s"; }
    [ -n "$window" ] || window=$(find_window "$pid")
    if [ -n "$window" ] && ((tick >= 20)); then break; fi
    sleep 0.1
  done
  if [ -n "$window" ]; then
    # Docks find the desktop entry (and its icon) for a window through its WM_CLASS.
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
    xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"\$" ||
      fail "the window's WM_CLASS is not the desktop entry's $wm_class: $(xprop -id "$window" WM_CLASS)"
    echo "PASS: the installed zakon2 shows a window named \"$title\" of class $wm_class and is running after 2 s"
  else
    echo "PASS: the installed zakon2 is still running after 5 s (no window named \"$title\" appeared)"
  fi
  kill "$pid"
  for _ in $(seq 20); do alive "$pid" || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
}

check_start() {
  [ "$have_program" = 1 ] || skip "the project has no zakon2 target yet, so there is no program to start"
  install_into "$scratch/prefix"
  "$src/tools/with-xserver.sh" bash "$0" watch "$src" "$build" "$have_program" \
    "$scratch/prefix/bin/zakon2" "$scratch/prefix/share/applications/$id.desktop"
}

case $part in
  metadata) check_metadata ;;
  prefix) check_prefix ;;
  deb) check_deb ;;
  start) check_start ;;
  watch) watch_program "$5" "$6" ;;
  *) fail "unknown part $part" ;;
esac
