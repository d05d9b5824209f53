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
# A Wine server of the script's own for its prefix, stopped at the script's end, and a HOME of its
# own without ALSA settings: no sound device here.
own_wine_server() {
  HOME=$(mktemp -d)
  export HOME
  wine --start-server
  trap 'rm -rf "$HOME"; wine --stop-server' EXIT
}
# Wine ends a process more slowly than Linux.
end_wait_seconds=5
