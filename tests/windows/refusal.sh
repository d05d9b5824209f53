#!/usr/bin/env bash
# A lesson's link the Windows program refuses, under Wine: with its error output redirected, one
# line there and status 2 at once; started as a shortcut or a web page starts it, where there is
# no console to read that line, the same line in a message box, and status 2 once it is closed.
# Run by CTest inside tools/with-xserver.sh --wm.
# Usage: refusal.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
#                   <run-command-line.exe> <window-texts.exe>
set -uo pipefail

run_command_line=$4
window_texts=$5
source "$(dirname "$0")/wine-common.sh" "$1" "$2" "$3"
title="2. tesvarův zákon"

# Redirected, the line goes to the file: the program ends without waiting for anyone, so it
# showed no box.
wine "$program" --orbit haley >"$shots/out.txt" 2>"$shots/err.txt"
status=$?
check "redirected, an unknown orbit ends with status 2 ($status)" test "$status" = 2
check "and one line saying so" test "$(wc -l <"$shots/err.txt")" = 1
line=$(tr -d '\r' <"$shots/err.txt")   # Windows ends its lines with CR LF
echo "$line"

# As from a shortcut: no standard handles at all.
wine "$run_command_line" --as-shortcut "\"Z:${program//\//\\}\" --orbit haley" >>"$shots/program-output.txt" 2>&1 &
starting=$!
texts=$(wine "$window_texts" "$title" | tr -d '\r')
shot 1-refused
echo "$texts"
check "as from a shortcut, a message box titled \"$title\" shows the line" grep -qxF "Static: $line" <<<"$texts"
check "with one button, OK" test "$(grep '^Button: ' <<<"$texts")" = "Button: OK"
check "the program waits while the box is shown" kill -0 "$starting"
box=$(xdotool search --onlyvisible --name . 2>/dev/null | while read -r id; do
  [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] && echo "$id"; done | head -n1)
[ -n "$box" ] && xdotool windowactivate --sync "$box" key Return
wait "$starting"
status=$?
check "closed, it ends with status 2 ($status)" test "$status" = 2

echo "screenshots in $shots"
exit $((failures > 0))
