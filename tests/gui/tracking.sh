#!/usr/bin/env bash
# Tracks a period through the real program, the way a person does, and checks
# the saved time entry with the sqlite3 shell. Then starts a tracking, kills
# the program, and checks that the next start goes on from the first start.
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

# One project with one task, and the welcome panel already seen.
seed_one_task
skip_welcome

start_program
drive tracking.py
shot tracking-saved
today=$(date +%F)
expect_db "SELECT count(*) FROM Erfassungen" 1
row=$(sqlite3 -separator '|' "$db" \
  "SELECT Erfassung_ID, Aufgabe_ID, VonDatum, BisDatum, Pause, Taetigkeiten FROM Erfassungen")
echo "$row" | grep -q "^ZE000001|AG000001|$today|$today|00:00:0[1-9]|Entwurf besprochen" \
  || fail "unexpected time entry: $row"
expect_db "SELECT Taetigkeiten = 'Entwurf besprochen' || char(13,10) || 'Angebot geschrieben' FROM Erfassungen" 1
expect_db "SELECT count(*) FROM Erfassungen WHERE VonZeit < BisZeit AND VonZeit LIKE '__:__:__'" 1
close_program

# A tracking running when the program is killed goes on at the next start.
start_program
drive tracking.py --running
started=$(drive tracking.py --read)
kill_program
start_program
resumed=$(drive tracking.py --read)
[ "$started" = "$resumed" ] || fail "tracking not resumed: '$started' then '$resumed'"
grep -q '^State=0' "$ini" || fail "tracking state not kept"

# Killed while the save dialog is open: the next start offers the period again
# with its first start, and saving it ends it.
drive tracking.py --stop
grep -q '^Stop=[0-9]' "$ini" || fail "stopped period not kept while its dialog is open"
kill_program
start_program
offered=$(drive tracking.py --offered)
[ "Tempulin gestartet: $offered" = "$started" ] || fail "save dialog offered '$offered' for '$started'"
expect_db "SELECT count(*) FROM Erfassungen
  WHERE Taetigkeiten = 'nach dem Absturz' AND substr(VonZeit, 1, 5) = '${offered#* }'" 1
period_ended() { tr -d '\r' < "$ini" | grep -q '^Stop=$'; }
wait_until "the saved period to leave the settings file" 10 period_ended
kill_program
echo "tracking test passed"
