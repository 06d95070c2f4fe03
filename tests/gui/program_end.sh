#!/usr/bin/env bash
# The help window open and "Beenden" chosen in the menu: the whole program ends
# within five seconds, writes its settings and frees the single-copy lock.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$1
out=$2
if [ -z "${END_INSIDE_X:-}" ]; then
  export END_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

accessible_session
ini="$XDG_CONFIG_HOME/Tempulin/Tempulin.ini"

"$program" > "$out/program-end.log" 2>&1 &
prog=$!
main=$(wait_main)
/usr/bin/python3 "$here/program_end.py" --help 2>> "$out/program-end.log"
wait_window '^Tempulin - Hilfe$' > /dev/null
# The help window may cover the menu button; the main window comes to the front.
xdotool windowactivate --sync "$main"
/usr/bin/python3 "$here/program_end.py" --quit 2>> "$out/program-end.log"

for _ in $(seq 1 50); do kill -0 "$prog" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$prog" 2>/dev/null; then
  import -window root "$out/program-end.png" 2>/dev/null || true
  echo "program still running five seconds after Beenden" >&2; exit 1
fi
wait "$prog" || { echo "program ended with status $?" >&2; exit 1; }
grep -q '^\[WINDOW\]' "$ini" || { echo "settings not written" >&2; exit 1; }
grep -q '^Start=0' "$ini" || { echo "welcome panel setting not written" >&2; exit 1; }
[ ! -e "$XDG_RUNTIME_DIR/Tempulin.lock" ] || { echo "single-copy lock still held" >&2; exit 1; }
echo "program end test passed"
