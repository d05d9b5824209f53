#!/usr/bin/env bash
# The Windows program's own resources and its installer under Wine, in a fresh prefix: the installer
# speaks Czech on a Czech system, Slovak on a Slovak one and English on another; a silent install
# puts the program, its Start-menu entry and its desktop shortcut in place, the installed program
# starts from that entry; while it runs or is starting, neither the installer nor the uninstaller
# changes a thing, silent or not, and the silent ones end with status 2; once it has ended, the
# quiet uninstall that Windows' tools run leaves nothing of it (its own file and folder once Windows
# starts again), and /NODESKTOP leaves the desktop alone. Its question names a button it has, and
# its texts keep "2." with the word after it.
# Run by CTest inside tools/with-xserver.sh --wm.
# Usage: installer.sh <zakon2.exe> <zakon2-setup.exe> <run-command-line.exe> <window-texts.exe>
#                     <Wine prefix, made anew> <folder for screenshots>
set -uo pipefail

setup=$2
run_command_line=$3
window_texts=$4
here=$(dirname "$0")
source "$here/wine-common.sh" "$1" "$5" "$6"
wait_for_wine() { WINEPREFIX=$prefix /usr/lib/wine/wineserver -w; }
# Waits up to twenty seconds for a window whose name matches the shell pattern, and prints its
# id (matched here: xdotool's own patterns miss letters outside ASCII).
window_named() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == $1 ]] && { echo "$id"; return 0; }
    done
    sleep 0.2
  done
  return 1
}
# The texts of the window of that title, one a line as "<class>: <text>", and whether the title
# keeps "2." with its word in all of them (a no-break space after it) wherever it appears.
texts_of() { wine "$window_texts" "$1" | tr -d '\r'; }
# Whether the window of that title shows a button of that text (its access key's & left out).
has_button() { tr -d '&' <<<"$(texts_of "$1")" | grep -qxF "Button: $2"; }
# Whether the window of that id is gone from the screen.
gone() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qxF "$1"; }
nbsp=$'\xc2\xa0'
title_unbroken() { grep -qF "2.${nbsp}tesvarův" <<<"$1" && ! grep -qF "2. tesvarův" <<<"$1"; }
# What the installer and the uninstaller change: the installed files (each with the moment of its
# last change), the Start-menu entry, the desktop shortcut and the registration.
installed_state() {
  stat -c '%n %z %s' "$installed"/* "$entry" "$shortcut" 2>&1
  wine reg query "$uninstall_key" 2>&1
}
# The command line Windows' tools run for a silent uninstall, as registered.
quiet_uninstall() {
  wine reg query "$uninstall_key" /v QuietUninstallString | sed -n 's/.*REG_SZ *//p' | tr -d '\r'
}

resources=$(x86_64-w64-mingw32-windres -i "$program" -O rc)
check "the program carries its icon in five sizes" grep -q 'Has 5 elements' <<<"$resources"
check "and its version information" grep -q 'VALUE "FileVersion"' <<<"$resources"
manifest=$(strings -n 8 "$program" | sed -n '/<assembly/,/<\/assembly>/p')
check "its manifest declares per-monitor DPI awareness" grep -q '>PerMonitorV2, PerMonitor</dpiAwareness>' <<<"$manifest"
check "also to Windows before version 1607" grep -q '>true/pm</dpiAware>' <<<"$manifest"
check "and UTF-8 as the code page" grep -q '>UTF-8</activeCodePage>' <<<"$manifest"

rm -rf "$prefix" "$prefix.lock"
installed="$prefix/drive_c/Program Files/zakon2"
entry="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/2. tesvarův zákon.lnk"
shortcut="$prefix/drive_c/users/Public/Desktop/2. tesvarův zákon.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\zakon2'

LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 wine "$setup" /S
check "the silent install ends with status 0" test $? -eq 0
wait_for_wine
check "it puts the program in Program Files" cmp -s "$program" "$installed/zakon2.exe"
check "with its uninstaller" test -f "$installed/uninstall.exe"
check "the Start menu holds \"2. tesvarův zákon\"" test -f "$entry"
check "its entry shows the program's icon" grep -q 'zakon2.exe' <(strings -el "$entry")
check "the desktop holds \"2. tesvarův zákon\"" grep -q 'zakon2.exe' <(strings -el "$shortcut")
check "both start the program in the installer's language, Czech here" \
  eval 'strings -el "$entry" | grep -qx -- --lang=cs && strings -el "$shortcut" | grep -qx -- --lang=cs'
check "the uninstaller is registered with Windows" wine reg query "$uninstall_key" /v UninstallString
quiet=$(quiet_uninstall)
check "its quiet uninstall runs in place, so that its status is its own ($quiet)" \
  test "$quiet" = '"C:\Program Files\zakon2\uninstall.exe" /S _?=C:\Program Files\zakon2'

# The installer's pages in the system's language; Cancel ends it. A page's title ends in a
# space (the place of a page's name in the title, left empty), a question's does not.
page_title_cs="Instalace programu 2. tesvarův zákon "
for language in "cs_CZ.UTF-8 $page_title_cs" "sk_SK.UTF-8 Inštalácia programu 2. tesvarův zákon " \
                "en_US.UTF-8 2. tesvarův zákon Setup "; do
  LANG=${language%% *} LC_ALL=${language%% *} wine "$setup" &
  installing=$!
  page=$(window_named "${language#* }")
  check "under ${language%% *} the installer's page reads \"${language#* }\"" test -n "$page"
  if [ -n "$page" ]; then xdotool windowactivate --sync "$page" key Escape; else kill "$installing"; fi
  wait "$installing"
  wait_for_wine
done

# The installed program, started from its Start-menu entry as a teacher would.
wine start /unix "$entry" >>"$shots/program-output.txt" 2>&1
wait_for_windows
shot 1-installed
check "the installed program shows its main window" test "$(pixel 1-installed $((ox + 300)) $((oy + 5)))" = "#F7F7EF"

# While it runs: a silent install and the quiet uninstall end with status 2 and change nothing.
before=$(installed_state)
unchanged() {
  local now; now=$(installed_state)
  [ "$now" = "$before" ] || { diff <(echo "$before") <(echo "$now"); return 1; }
}
# The command ends with status 2 and changes nothing: refused_unchanged <what> <command…>.
refused_unchanged() {
  local what=$1 status
  shift
  "$@"
  status=$?
  check "$what ends with status 2 ($status)" test "$status" -eq 2
  check "and changes nothing" unchanged
}
refused_unchanged "a silent install while the program runs" wine "$setup" /S
refused_unchanged "the quiet uninstall while the program runs" wine "$run_command_line" "$quiet"
# Started without _?=, the uninstaller hands over to a copy of itself and ends at once.
wine "$installed/uninstall.exe" /S
wait_until 10 eval '! wine tasklist 2>/dev/null | grep -qi "Au_\.exe"'
check "nor does that copy change a thing" unchanged

# Interactive, the installer asks to close the program and try again.
LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 wine "$setup" &
asking=$!
question=$(window_named "Instalace programu 2. tesvarův zákon")   # the question, not a page
check "the installer asks to close the running program" test -n "$question"
shot 2-question
texts=$(texts_of "Instalace programu 2. tesvarův zákon")
echo "$texts"
chosen=$(sed -n 's/^Static: .*zvolte \([^.]*\)\.$/\1/p' <<<"$texts")
check "it says which button to choose (\"$chosen\"), one the question has" \
  eval '[ -n "$chosen" ] && tr -d "&" <<<"$texts" | grep -qxF "Button: $chosen"'
check "and keeps \"2.\" with its word" title_unbroken "$texts"
[ -n "$question" ] && xdotool windowactivate --sync "$question" key Return && wait_until 10 gone "$question"  # OK
question=$(window_named "Instalace programu 2. tesvarův zákon")
check "and asks again while it still runs" eval '[ -n "$question" ] && ! window_named "$page_title_cs" >/dev/null'
[ -n "$question" ] && xdotool windowactivate --sync "$question" key Escape   # Storno
wait "$asking"
check "Storno ends it with status 1" test $? -eq 1

click $(place Image1)    # the close glyph
wait_for_wine
check "and ends when its close glyph is clicked" test -z "$(xdotool search --onlyvisible --class zakon2 2>/dev/null)"

# A program that is starting: its process made (its file in use) but not yet at its first
# instruction, so that it holds no mutex. Neither a silent install nor the quiet uninstall
# touches its files.
refused_unchanged "a silent install while the program is starting" \
  wine "$run_command_line" "\"Z:${setup//\//\\}\" /S" 'C:\Program Files\zakon2\zakon2.exe'
refused_unchanged "the quiet uninstall while the program is starting" \
  wine "$run_command_line" "$quiet" 'C:\Program Files\zakon2\zakon2.exe'

wine "$run_command_line" "$quiet"
status=$?
check "once the program has ended, the quiet uninstall ends with status 0 ($status)" test "$status" -eq 0
check "and removes the program" test ! -e "$installed/zakon2.exe"
check "and the Start-menu entry" test ! -e "$entry"
check "and the desktop shortcut" test ! -e "$shortcut"
check "and its registration" test "$(wine reg query "$uninstall_key" >/dev/null 2>&1; echo $?)" -ne 0
wine wineboot -r   # Windows starting again
wait_for_wine
check "and, when Windows starts again, its own file and folder" test ! -e "$installed"

wine "$setup" /S /NODESKTOP
check "a silent install with /NODESKTOP ends with status 0" test $? -eq 0
check "and makes the Start-menu entry" test -f "$entry"
check "but no desktop shortcut" test ! -e "$shortcut"
wine "$installed/uninstall.exe" /S
wait_for_wine   # the uninstaller goes on from a copy of itself
check "the uninstaller started without _?= removes the program's folder too" test ! -e "$installed"

# Interactive: the components page offers the desktop shortcut, ticked; the last page offers to
# start the program ("Spustit 2. tesvarův zákon" in Czech), ticked, and does so.
wine "$setup" &
installing=$!
page=$(window_named "2. tesvarův zákon Setup ")
shot 3-components
[ -n "$page" ] && xdotool windowactivate --sync "$page" key Return   # Next
wait_until 20 has_button "2. tesvarův zákon Setup " Install || echo "no page with Install came"
[ -n "$page" ] && xdotool windowactivate --sync "$page" key Return   # Install
wait_until 60 has_button "2. tesvarův zákon Setup " Finish || echo "no last page came"
shot 4-finish
check "its last page keeps \"2.\" with its word" title_unbroken "$(texts_of "2. tesvarův zákon Setup ")"
[ -n "$page" ] && xdotool windowactivate --sync "$page" key Return   # Finish
wait "$installing"
check "an interactive install ends with status 0" test $? -eq 0
wait_for_windows
check "its last page starts the program" test -n "$(xdotool search --onlyvisible --class zakon2 2>/dev/null)"
check "and the desktop shortcut was made" test -f "$shortcut"
click $(place Image1)    # the close glyph
wait_for_wine
wine "$installed/uninstall.exe" /S
wait_for_wine

echo "screenshots in $shots"
exit $((failures > 0))
