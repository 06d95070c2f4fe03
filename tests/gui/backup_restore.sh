#!/usr/bin/env bash
# Backup and restore as a user does it: a backup from the menu, a time entry
# added afterwards, a restore, and the next start runs on the backup's data.
set -euo pipefail
. "$(dirname "$0")/x11.sh"
program=$1
out=$2
if [ -z "${BACKUP_INSIDE_X:-}" ]; then
  export BACKUP_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

fresh_home
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
backup="$home/Sicherung"
db="$home/Documents/Tempulin/Tempulin.db"
mkdir -p "$home/.config/Tempulin"
printf '[BACKUP]\nPath=%s\n' "$backup" > "$home/.config/Tempulin/Tempulin.ini"

openbox >/dev/null 2>&1 &
sleep 1

entries() { sqlite3 "$1" "SELECT group_concat(Erfassung_ID, ',') FROM (SELECT Erfassung_ID FROM Erfassungen ORDER BY 1)"; }

# Answers the next message box whose title matches $1 with Enter (its default button).
answer() {
  local box
  box=$(wait_window "$1")
  xdotool windowactivate --sync "$box" key Return
  for _ in $(seq 1 50); do xdotool search --name "$1" >/dev/null 2>&1 || return 0; sleep 0.2; done
}

# Opens the backup dialog from the tile menu; prints its id.
open_backup_dialog() {
  local main=$1
  xdotool windowmove --sync "$main" 0 0
  xdotool mousemove --window "$main" 29 40 click 1   # "Menü" on the toolbar
  sleep 1.5
  xdotool mousemove --window "$main" 100 414 click 1 # "Datensicherung"
  wait_window '^Datensicherung$'
}

# Clicks a point inside the dialog $1.
click_in() {
  sleep 1
  xdotool windowactivate --sync "$1"
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

"$program" > "$out/backup-first.log" 2>&1 &
first=$!
main=$(wait_main)
sqlite3 "$db" "INSERT INTO Erfassungen (Erfassung_ID, VonDatum, Taetigkeiten) VALUES ('ZE000001', '2024-03-05', 'gesichert')"

dialog=$(open_backup_dialog "$main")
import -window root "$out/backup-dialog.png" 2>/dev/null || true
click_in "$dialog" 208 317              # "Datenbank sichern"
answer '^Bestätigen$'
answer '^Informationen$'
[ "$(entries "$backup/Tempulin.db")" = "ZE000001" ] || { echo "backup holds: $(entries "$backup/Tempulin.db")" >&2; exit 1; }
[ "$(stat -c %a "$backup/Tempulin.db")" = "$(stat -c %a "$db")" ] \
  || { echo "backup mode $(stat -c %a "$backup/Tempulin.db"), database $(stat -c %a "$db")" >&2; exit 1; }

# A time entry made after the backup.
sqlite3 "$db" "INSERT INTO Erfassungen (Erfassung_ID, VonDatum, Taetigkeiten) VALUES ('ZE000002', '2024-03-06', 'danach')"
[ "$(entries "$db")" = "ZE000001,ZE000002" ]

# Shared with the group: the restored file must stay so.
chmod 0664 "$db"
dialog=$(open_backup_dialog "$main")
click_in "$dialog" 339 317              # "Wiederherstellen"
answer '^Informationen$'                # "Beim Wiederherstellen werden die aktuellen Daten überschrieben!"
answer '^Informationen$'                # success; the program ends
for _ in $(seq 1 50); do kill -0 "$first" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$first" 2>/dev/null; then echo "program did not end after the restore" >&2; exit 1; fi
wait "$first"
grep -q "^Date=[0-9][0-9]\.[0-9][0-9]\.20[0-9][0-9] " "$home/.config/Tempulin/Tempulin.ini" \
  || { echo "backup date not written" >&2; exit 1; }

# The next start runs on the backup's data.
"$program" > "$out/backup-second.log" 2>&1 &
second=$!
main=$(wait_main)
sleep 1
[ "$(entries "$db")" = "ZE000001" ] || { echo "after restore: $(entries "$db")" >&2; exit 1; }
[ ! -e "$db-journal" ] || { echo "journal left behind" >&2; exit 1; }
[ "$(stat -c %a "$db")" = 664 ] || { echo "restored mode $(stat -c %a "$db")" >&2; exit 1; }
import -window root "$out/after-restore.png" 2>/dev/null || true
wmctrl -i -c "$main"
wait "$second"
echo "backup and restore test passed"
