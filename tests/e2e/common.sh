# Shared by the end-to-end scripts (sourced): checks, the screen, screenshots and waiting for
# the program. The script sets $shots, the folder for its screenshots, before sourcing this.

failures=0
check() {   # check <description> <command…>
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

mkdir -p "$shots"
rm -f "$shots"/*.png

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

shot() { import -window root "$shots/$1.png"; }
# The colour of one screen pixel of a screenshot, as #RRGGBB.
pixel() { convert "$shots/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | sed 's/^/#/'; }

# Waits until the program's windows are on the screen, and a moment for the first frame.
wait_for_windows() {
  for _ in $(seq 50); do
    [ -n "$(xdotool search --onlyvisible --class zakon2 2>/dev/null)" ] && break
    sleep 0.1
  done
  sleep 1
}
