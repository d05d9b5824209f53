# Shared by the scripts that run the Windows program under Wine, with tests/e2e/common.sh:
# their arguments, their own Wine server, starting the program and waiting for its end.
# Usage: source wine-common.sh <zakon2.exe> <Wine prefix> <folder for screenshots>
program=$1
prefix=$2
shots=$3
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/common.sh"
# Runs a program of the prefix: wine <program.exe> [arguments…] (or --start-server, --stop-server).
wine_sh=$(dirname "${BASH_SOURCE[0]}")/../../tools/wine.sh
wine() { "$wine_sh" "$prefix" "$@"; }

# What the program writes (through Wine) goes to one file per script run.
# start_program [program options…]
rm -f "$shots/program-output.txt"
# The user's number format is a Czech one, a decimal comma, as on the Czech Windows the readouts
# are compared for; Wine's own choice follows the system's locales, which a machine may lack.
wine reg add 'HKCU\Control Panel\International' \
  /v sDecimal /t REG_SZ /d , /f >/dev/null 2>&1
# The program speaks Czech, as the screens are compared with the Czech ones: Wine's display
# language follows the machine's locale, English where it has none. A script that tests the
# choice itself empties program_language.
program_language=(--lang cs)
run_program() { wine "$program" "$@"; }
# The tool itself, not the function, so that $pid is Wine's own process, which kill ends.
start_program() {
  "$wine_sh" "$prefix" "$program" "${program_language[@]}" "$@" \
    >>"$shots/program-output.txt" 2>&1 &
  pid=$!
  wait_for_windows
}
# A HOME of the script's own, gone at its end: without ALSA settings, so there is no sound device.
own_home() {
  HOME=$(mktemp -d)
  export HOME
  trap 'rm -rf "$HOME"' EXIT
}
# Or one whose ALSA default device writes what Wine plays into the file, as 16-bit stereo at
# 48 000 Hz whatever Wine asks for (ALSA's plug converts it): own_home_recording_to <file>.
own_home_recording_to() {
  own_home
  rm -f "$1"
  cat >"$HOME/.asoundrc" <<ASOUND
pcm.!default {
  type plug
  slave {
    pcm { type file slave.pcm "null" file "$1" format "raw" }
    format S16_LE
    rate 48000
    channels 2
  }
}
ASOUND
}
# A Wine server of the script's own for its prefix, stopped at the script's end, and a HOME of
# its own (own_home).
own_wine_server() {
  own_home
  wine --start-server
  trap 'rm -rf "$HOME"; wine --stop-server' EXIT
}
# Wine ends a process more slowly than Linux.
end_wait_seconds=5
