#!/usr/bin/env bash
# The projects page under Xvfb, driven through the accessibility bus: a project
# with two tasks made through the dialogs, the tasks moved with the popup menu,
# one found with the search dialog, a time entry added by hand on the task's
# details page and exported from there as CSV. The sqlite3 shell checks the
# file after each step.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$1
out=$2
if [ -z "${PROJECTS_INSIDE_X:-}" ]; then
  export PROJECTS_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

accessible_session

db_dir="$home/Documents/Tempulin"
db="$db_dir/Tempulin.db"
mkdir -p "$XDG_CONFIG_HOME/Tempulin"
printf '[PROGRAM]\r\nStart=0\r\n' > "$XDG_CONFIG_HOME/Tempulin/Tempulin.ini"

"$program" > "$out/projects.log" 2>&1 &
running=$!
main=$(wait_main)
sleep 1
/usr/bin/python3 "$here/projects.py" "$db" "$home/export.csv" 2>> "$out/projects.log" \
  || { import -window root "$out/projects-failed.png" 2>/dev/null || true; cat "$out/projects.log" >&2; exit 1; }
import -window root "$out/projects.png" 2>/dev/null || true

wmctrl -i -c "$main"
wait "$running"
# The tree panel's width is kept for the next visit.
grep -qi '^\[SPLITTER\]' "$XDG_CONFIG_HOME/Tempulin/Tempulin.ini" \
  || { echo "splitter width not written" >&2; exit 1; }
echo "projects test passed"
