#!/usr/bin/env bash
# Opens "Beteiligte Personen" from the tile menu, creates a person with Ctrl+N,
# edits it and deletes it again, checking the table after each step with the
# sqlite3 shell (persons.py).
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

start_program
drive persons.py "$db"
shot persons
close_program
echo "persons test passed"
