#!/usr/bin/env bash
# Backup and restore as a user does it: a backup from the menu, a time entry
# added afterwards, a restore, and the next start runs on the backup's data.
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

backup="$home/Sicherung"
printf '[BACKUP]\nPath=%s\n' "$backup" > "$ini"
# A time entry written beside the running program, as another tool would.
add_entry() {
  sqlite3 "$db" "INSERT INTO Erfassungen (Erfassung_ID, VonDatum, Taetigkeiten) VALUES ('$1', '$2', '$3')"
}
entries="SELECT group_concat(Erfassung_ID, ',') FROM (SELECT Erfassung_ID FROM Erfassungen ORDER BY 1)"

start_program
add_entry ZE000001 2024-03-05 gesichert
drive backup_restore.py backup
expect_db "$entries" ZE000001 "$backup/Tempulin.db"
[ "$(stat -c %a "$backup/Tempulin.db")" = "$(stat -c %a "$db")" ] \
  || fail "backup mode $(stat -c %a "$backup/Tempulin.db"), database $(stat -c %a "$db")"

# A time entry made after the backup.
add_entry ZE000002 2024-03-06 danach
expect_db "$entries" ZE000001,ZE000002

# Shared with the group: the restored file must stay so.
chmod 0664 "$db"
drive backup_restore.py restore
wait_until "the program to end after the restore" 10 ended "$pid"
wait "$pid" || fail "the program ended with status $? after the restore"
grep -q "^Date=[0-9][0-9]\.[0-9][0-9]\.20[0-9][0-9] " "$ini" || fail "backup date not written"

# The next start runs on the backup's data.
start_program
expect_db "$entries" ZE000001
[ ! -e "$db-journal" ] || fail "journal left behind"
[ "$(stat -c %a "$db")" = 664 ] || fail "restored mode $(stat -c %a "$db")"
shot after-restore
close_program
echo "backup and restore test passed"
