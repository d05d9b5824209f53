#!/usr/bin/env bash
# The Windows program's own resources and its installer under Wine, in a fresh prefix: a silent
# install puts the program and its Start-menu entry in place, the installed program starts from
# that entry, the silent uninstall leaves nothing of it. Run by CTest inside
# tools/with-xserver.sh --wm.
# Usage: installer.sh <zakon2.exe> <zakon2-setup.exe> <Wine prefix, made anew> <folder for screenshots>
set -uo pipefail

setup=$2
here=$(dirname "$0")
source "$here/wine-common.sh" "$1" "$3" "$4"
wine() { "$here/../../tools/wine.sh" "$prefix" "$@"; }
wait_for_wine() { WINEPREFIX=$prefix /usr/lib/wine/wineserver -w; }

resources=$(x86_64-w64-mingw32-windres -i "$program" -O rc)
check "the program carries its icon in five sizes" grep -q 'Has 5 elements' <<<"$resources"
check "and its version information" grep -q 'VALUE "FileVersion"' <<<"$resources"
manifest=$(strings -n 8 "$program" | sed -n '/<assembly/,/<\/assembly>/p')
check "its manifest declares per-monitor DPI awareness" grep -q '>PerMonitorV2, PerMonitor</dpiAwareness>' <<<"$manifest"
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

# The installed program, started from its Start-menu entry as a teacher would.
wine start /unix "$entry" >>"$shots/program-output.txt" 2>&1
wait_for_windows
shot 1-installed
check "the installed program shows its main window" test "$(pixel 1-installed $((ox + 300)) $((oy + 5)))" = "#F7F7EF"
click 781 21    # the close glyph
wait_for_wine
check "and ends when its close glyph is clicked" test -z "$(xdotool search --onlyvisible --class zakon2 2>/dev/null)"

wine "$installed/uninstall.exe" /S
wait_for_wine   # the uninstaller goes on from a copy of itself
check "the silent uninstall removes the program's folder" test ! -e "$installed"
check "and the Start-menu entry" test ! -e "$entry"
check "and its registration" test "$(wine reg query "$uninstall_key" >/dev/null 2>&1; echo $?)" -ne 0

echo "screenshots in $shots"
exit $((failures > 0))
