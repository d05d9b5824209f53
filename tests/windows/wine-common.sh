# Shared by the scripts that run the Windows program under Wine (sourced after
# tests/e2e/common.sh): starting it and waiting for its end. The script sets $program, $prefix.

# What the program writes (through Wine) goes to one file per script run.
rm -f "$shots/program-output.txt"
start_program() {
  "$(dirname "${BASH_SOURCE[0]}")/../../tools/wine.sh" "$prefix" "$program" >>"$shots/program-output.txt" 2>&1 &
  pid=$!
  wait_for_windows
}
alive() { kill -0 "$pid" 2>/dev/null; }
# Waits up to five seconds (Wine ends a process more slowly than Linux) for the program to end
# with status 0.
ended_with_status_0() {
  for _ in $(seq 100); do alive || break; sleep 0.05; done
  if alive; then kill "$pid"; wait "$pid" 2>/dev/null; echo "still running"; return 1; fi
  wait "$pid"
}
