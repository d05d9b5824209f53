#!/usr/bin/env bash
# The Windows program's own resources and its installer under Wine, in a fresh prefix: the
# installer speaks Czech on a Czech system and English on another; a silent install puts the
# program and its Start-menu entry in place, the installed program starts from that entry; while
# it runs, neither the installer nor the uninstaller changes a thing, silent or not; once it has
# ended, the silent uninstall leaves nothing of it. Run by CTest inside tools/with-xserver.sh --wm.
# Usage: installer.sh <zakon2.exe> <zakon2-setup.exe> <Wine prefix, made anew> <folder for screenshots>
set -uo pipefail

setup=$2
here=$(dirname "$0")
source "$here/wine-common.sh" "$1" "$3" "$4"
wine() { "$here/../../tools/wine.sh" "$prefix" "$@"; }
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
# What the installer and the uninstaller change: the installed files (each with the moment of its
# last change), the Start-menu entry and the registration.
installed_state() {
  stat -c '%n %z %s' "$installed"/* "$entry" 2>&1
  wine reg query "$uninstall_key" 2>&1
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
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\zakon2'

wine "$setup" /S
check "the silent install ends with status 0" test $? -eq 0
wait_for_wine
check "it puts the program in Program Files" cmp -s "$program" "$installed/zakon2.exe"
check "with its uninstaller" test -f "$installed/uninstall.exe"
check "the Start menu holds \"2. tesvarův zákon\"" test -f "$entry"
check "its entry shows the program's icon" grep -q 'zakon2.exe' <(strings -el "$entry")
check "the uninstaller is registered with Windows" wine reg query "$uninstall_key" /v UninstallString

# The installer's pages in the system's language; Cancel ends it.
for language in "cs_CZ.UTF-8 Instalace 2. tesvarův zákon: Instalační složka" \
                "en_US.UTF-8 2. tesvarův zákon Setup: Installation Folder"; do
  LANG=${language%% *} LC_ALL=${language%% *} wine "$setup" &
  installing=$!
  page=$(window_named "${language#* }*")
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

# While it runs: a silent install and a silent uninstall end with status 2 and change nothing.
# The uninstaller hands over to a copy of itself and ends at once, as Windows' own list of
# programs starts it; run in place (_?=, with no quotes after it) it ends with its own status.
before=$(installed_state)
unchanged() {
  local now; now=$(installed_state)
  [ "$now" = "$before" ] || { diff <(echo "$before") <(echo "$now"); return 1; }
}
wine "$setup" /S
status=$?
check "a silent install while the program runs ends with status 2 ($status)" test "$status" -eq 2
check "and changes nothing" unchanged
wine cmd /c 'cd /d C:\Program Files\zakon2 && uninstall.exe /S _?=C:\Program Files\zakon2'
status=$?
check "a silent uninstall while the program runs ends with status 2 ($status)" test "$status" -eq 2
check "and changes nothing" unchanged
wine "$installed/uninstall.exe" /S
for _ in $(seq 50); do wine tasklist 2>/dev/null | grep -qi 'Au_\.exe' || break; sleep 0.2; done
check "nor does its copy, started as Windows starts the uninstaller" unchanged

# Interactive, the installer asks to close the program and try again.
LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 wine "$setup" &
asking=$!
question=$(window_named "Instalace 2. tesvarův zákon")   # the question, not a page
check "the installer asks to close the running program" test -n "$question"
shot 2-question
[ -n "$question" ] && xdotool windowactivate --sync "$question" key Return   # Opakovat
sleep 1
question=$(window_named "Instalace 2. tesvarův zákon")
check "and asks again while it still runs" eval '[ -n "$question" ] && [ -z "$(xdotool search --onlyvisible --name ": Instalační složka" 2>/dev/null)" ]'
[ -n "$question" ] && xdotool windowactivate --sync "$question" key Escape   # Storno
wait "$asking"
check "Storno ends it with status 1" test $? -eq 1

click $(place Image1)    # the close glyph
wait_for_wine
check "and ends when its close glyph is clicked" test -z "$(xdotool search --onlyvisible --class zakon2 2>/dev/null)"

wine "$installed/uninstall.exe" /S
wait_for_wine   # the uninstaller goes on from a copy of itself
check "the silent uninstall removes the program's folder" test ! -e "$installed"
check "and the Start-menu entry" test ! -e "$entry"
check "and its registration" test "$(wine reg query "$uninstall_key" >/dev/null 2>&1; echo $?)" -ne 0

echo "screenshots in $shots"
exit $((failures > 0))
