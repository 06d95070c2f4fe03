#!/usr/bin/env bash
# The projects page driven through the accessibility bus: a project with two
# tasks made through the dialogs, the tasks moved with the popup menu, one
# found with the search dialog, a time entry added by hand on the task's
# details page and exported from there as CSV. The sqlite3 shell checks the
# file after each step (projects.py).
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

skip_welcome
start_program
drive projects.py "$db" "$home/export.csv"
shot projects
close_program
# The tree panel's width is kept for the next visit.
grep -qi '^\[SPLITTER\]' "$ini" || fail "splitter width not written"
echo "projects test passed"
