#!/usr/bin/env bash
# Starts Tempulin under Xvfb with a fresh home, waits for its window, checks the
# database it created, refuses a second copy, and closes it like a user would.
set -euo pipefail
program=$1
out=$2
if [ -z "${SMOKE_INSIDE_X:-}" ]; then
  export SMOKE_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run LC_ALL=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

openbox >/dev/null 2>&1 &
sleep 1

# Waits for a window whose title matches $1; prints its id.
wait_window() {
  for _ in $(seq 1 100); do
    if id=$(xdotool search --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
      echo "$id"; return 0
    fi
    sleep 0.2
  done
  echo "no window '$1'" >&2; return 1
}

# Without a printer the program tells so once at start; answer it with OK.
dismiss_no_printer() {
  if id=$(xdotool search --name '^Information$' 2>/dev/null | head -n 1) && [ -n "$id" ]; then
    xdotool windowactivate --sync "$id" key Return
  fi
}

# Waits for the main window, answering the no-printer note on the way; prints its id.
wait_main() {
  for _ in $(seq 1 25); do
    dismiss_no_printer
    xdotool search --name 'Tempulin \(64-bit\)' >/dev/null 2>&1 && break
    sleep 0.2
  done
  wait_window 'Tempulin \(64-bit\)'
}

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
