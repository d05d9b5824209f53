# Shared by the scripts that run the Windows program under Wine (sourced after
# tests/e2e/common.sh): starting it and waiting for its end. The script sets $program, $prefix.

# What the program writes (through Wine) goes to one file per script run.
rm -f "$shots/program-output.txt"
start_program() {
  "$(dirname "${BASH_SOURCE[0]}")/../../tools/wine.sh" "$prefix" "$program" >>"$shots/program-output.txt" 2>&1 &
  pid=$!
  wait_for_windows
}
# Wine ends a process more slowly than Linux.
end_wait_seconds=5
