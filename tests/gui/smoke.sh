#!/usr/bin/env bash
# Starts Tempulin with a fresh home, checks the database it created, refuses a
# second copy, closes it like a user would, and starts again after a crash.
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

start_program
first=$pid
first_window=$main
[ -f "$db" ] || fail "database not created at $db"
expect_db "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type='table' ORDER BY name)" \
  "Aufgaben,Bereiche,Dokumente,Erfassungen,Personen,Projekte"
shot main-window

# A second copy says so and ends.
launch "$program"
drive atspi.py answer Tempulin OK
wait_until "the second copy to end" 10 ended "$pid"
wait "$pid" || true
running "$first" || fail "first copy died"

# Closing through the window manager ends the program and writes the settings.
pid=$first main=$first_window
close_program
grep -q '^\[WINDOW\]' "$ini" || fail "settings not written"

# A run that crashed leaves its lock behind; the next start takes it over.
start_program
kill_program
start_program
close_program
echo "smoke test passed"
