#!/usr/bin/env bash
# Starts Tempulin under Xvfb with a fresh home, waits for its window, checks the
# database it created, refuses a second copy, and closes it like a user would.
set -euo pipefail
. "$(dirname "$0")/x11.sh"
program=$1
out=$2
if [ -z "${SMOKE_INSIDE_X:-}" ]; then
  export SMOKE_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

fresh_home
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT

openbox >/dev/null 2>&1 &
sleep 1

"$program" > "$out/first.log" 2>&1 &
first=$!
main=$(wait_main)

db="$home/Documents/Tempulin/Tempulin.db"
[ -f "$db" ] || { echo "database not created at $db" >&2; exit 1; }
tables=$(sqlite3 "$db" "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type='table' ORDER BY name)")
[ "$tables" = "Aufgaben,Bereiche,Dokumente,Erfassungen,Personen,Projekte" ] || { echo "tables: $tables" >&2; exit 1; }

sleep 1
import -window root "$out/main-window.png" 2>/dev/null || true

# A second copy says so and ends.
"$program" > "$out/second.log" 2>&1 &
second=$!
note=$(wait_window '^Tempulin$')
xdotool windowactivate --sync "$note" key Return
wait "$second"
kill -0 "$first" || { echo "first copy died" >&2; exit 1; }

# Closing through the window manager ends the program and writes the settings.
wmctrl -i -c "$main"
for _ in $(seq 1 50); do kill -0 "$first" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$first" 2>/dev/null; then echo "program did not end" >&2; exit 1; fi
wait "$first"
grep -q '^\[WINDOW\]' "$home/.config/Tempulin/Tempulin.ini" || { echo "settings not written" >&2; exit 1; }

# A run that crashed leaves its lock behind; the next start takes it over.
"$program" > "$out/crashed.log" 2>&1 &
crashed=$!
wait_main > /dev/null
kill -9 "$crashed"; wait "$crashed" 2>/dev/null || true
"$program" > "$out/after-crash.log" 2>&1 &
again=$!
again_window=$(wait_main)
wmctrl -i -c "$again_window"
wait "$again"
echo "smoke test passed"
