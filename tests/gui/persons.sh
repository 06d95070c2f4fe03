#!/usr/bin/env bash
# Opens "Beteiligte Personen" from the tile menu under Xvfb, creates a person
# with Ctrl+N, edits it and deletes it again, checking the table after each
# step with the sqlite3 shell.
set -euo pipefail
. "$(dirname "$0")/x11.sh"
program=$1
out=$2
if [ -z "${PERSONS_INSIDE_X:-}" ]; then
  export PERSONS_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

fresh_home
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT

openbox >/dev/null 2>&1 &
sleep 1

"$program" > "$out/persons.log" 2>&1 &
running=$!
main=$(wait_main)
db="$home/Documents/Tempulin/Tempulin.db"
sleep 1

# Waits until the query $1 answers $2.
expect_db() {
  local got=""
  for _ in $(seq 1 25); do
    got=$(sqlite3 "$db" "$1" 2>/dev/null || true)
    [ "$got" = "$2" ] && return 0
    sleep 0.2
  done
  echo "after $3: '$1' gave '$got', expected '$2'" >&2
  import -window root "$out/persons-failed.png" 2>/dev/null || true
  exit 1
}

# Inside the window: "Menü" on the toolbar, then the menu's second entry.
xdotool mousemove --window "$main" 30 45 click 1
sleep 1.5
xdotool mousemove --window "$main" 100 116 click 1
sleep 1

# Ctrl+N opens the dialog for a new person; a last name is enough.
xdotool key ctrl+n
dialog=$(wait_window '^Neue Person$')
xdotool mousemove --window "$dialog" 250 210 click 1 type --delay 20 "Muster"
xdotool mousemove --window "$dialog" 580 482 click 1
expect_db "SELECT Person_ID || '|' || PositionNr || '|' || Art || '|' || Nachname || '|' || Land FROM Personen" \
  "PN000001|1|0|Muster|Deutschland" "creating"
sleep 0.5
import -window root "$out/persons-created.png" 2>/dev/null || true

# A double click on the new row opens it; the company is added.
xdotool mousemove --window "$main" 200 128 click --repeat 2 --delay 80 1
dialog=$(wait_window '^Person bearbeiten$')
xdotool mousemove --window "$dialog" 150 98 click 1 type --delay 20 "Beispiel GmbH"
xdotool mousemove --window "$dialog" 580 482 click 1
expect_db "SELECT Person_ID || '|' || Firma || '|' || Nachname FROM Personen" "PN000001|Beispiel GmbH|Muster" "editing"

# The Delete key asks first; "Ja" removes the person.
xdotool mousemove --window "$main" 200 128 click 1
sleep 0.3
xdotool key Delete
question=$(wait_window '^Bestätigen$')
xdotool windowactivate --sync "$question" key alt+j
expect_db "SELECT COUNT(*) FROM Personen" "0" "deleting"

wmctrl -i -c "$main"
wait "$running"
echo "persons test passed"
