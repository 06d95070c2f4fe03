#!/usr/bin/env bash
# Tracks a period through the real program under Xvfb, the way a person does,
# and checks the saved time entry with the sqlite3 shell. Then starts a
# tracking, kills the program, and checks that the next start goes on from the
# first start. Controls are found through the accessibility bus.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$1
out=$2
if [ -z "${TRACKING_INSIDE_X:-}" ]; then
  export TRACKING_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

fresh_home
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0

openbox >/dev/null 2>&1 &
sleep 1

# One project with one task, and the welcome panel already seen.
db_dir="$home/Documents/Tempulin"
db="$db_dir/Tempulin.db"
mkdir -p "$db_dir" "$XDG_CONFIG_HOME/Tempulin"
sqlite3 "$db" <<'SQL'
CREATE TABLE Projekte (Projekt_ID TEXT PRIMARY KEY,Bereich_ID TEXT,Auftraggeber_ID TEXT,Auftragnehmer_ID TEXT,
  PositionNr INTEGER,Nummer TEXT,Farbe TEXT,Bezeichnung TEXT,Stundenlohn TEXT,Beschreibung TEXT);
CREATE TABLE Aufgaben (Aufgabe_ID TEXT PRIMARY KEY,Projekt_ID TEXT,PositionNr INTEGER,Bezeichnung TEXT,
  Beschreibung TEXT,Termin TEXT,Fertig TEXT);
INSERT INTO Projekte (Projekt_ID, PositionNr, Bezeichnung) VALUES ('PR000001', 1, 'Website');
INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) VALUES ('AG000001', 'PR000001', 1, 'Entwurf');
SQL
printf '[PROGRAM]\r\nStart=0\r\n' > "$XDG_CONFIG_HOME/Tempulin/Tempulin.ini"

"$program" > "$out/tracking.log" 2>&1 &
first=$!
main=$(wait_main)
sleep 1
/usr/bin/python3 "$here/tracking.py" 2>> "$out/tracking.log"
import -window root "$out/tracking-saved.png" 2>/dev/null || true

row=$(sqlite3 -separator '|' "$db" "SELECT Erfassung_ID, Aufgabe_ID, VonDatum, BisDatum, Pause, Taetigkeiten FROM Erfassungen")
today=$(date +%F)
echo "$row" | grep -q "^ZE000001|AG000001|$today|$today|00:00:0[1-9]|Entwurf besprochen" \
  || { echo "unexpected time entry: $row" >&2; exit 1; }
[ "$(sqlite3 "$db" "SELECT Taetigkeiten = 'Entwurf besprochen' || char(13,10) || 'Angebot geschrieben' FROM Erfassungen")" = 1 ] \
  || { echo "activities not stored with CR LF" >&2; exit 1; }
[ "$(sqlite3 "$db" "SELECT count(*) FROM Erfassungen WHERE VonZeit < BisZeit AND VonZeit LIKE '__:__:__'")" = 1 ] \
  || { echo "start and end times wrong" >&2; exit 1; }

wmctrl -i -c "$main"
wait "$first"

# A tracking running when the program is killed goes on at the next start.
"$program" > "$out/killed.log" 2>&1 &
killed=$!
wait_main > /dev/null
sleep 1
/usr/bin/python3 "$here/tracking.py" --running 2>> "$out/tracking.log"
started=$(/usr/bin/python3 "$here/tracking.py" --read)
kill -9 "$killed"; wait "$killed" 2>/dev/null || true
sleep 2
"$program" > "$out/restarted.log" 2>&1 &
again=$!
again_window=$(wait_main)
sleep 1
resumed=$(/usr/bin/python3 "$here/tracking.py" --read)
[ "$started" = "$resumed" ] || { echo "tracking not resumed: '$started' then '$resumed'" >&2; exit 1; }
grep -q '^State=0' "$XDG_CONFIG_HOME/Tempulin/Tempulin.ini" || { echo "tracking state not kept" >&2; exit 1; }

# Killed while the save dialog is open: the next start offers the period again
# with its first start, and saving it ends it.
ini="$XDG_CONFIG_HOME/Tempulin/Tempulin.ini"
/usr/bin/python3 "$here/tracking.py" --stop 2>> "$out/tracking.log"
grep -q '^Stop=[0-9]' "$ini" || { echo "stopped period not kept while its dialog is open" >&2; exit 1; }
kill -9 "$again"; wait "$again" 2>/dev/null || true
"$program" > "$out/offered.log" 2>&1 &
offered=$!
wait_main > /dev/null
/usr/bin/python3 "$here/tracking.py" --offered > "$out/offered-start.txt" 2>> "$out/tracking.log"
[ "Tempulin gestartet: $(cat "$out/offered-start.txt")" = "$started" ] \
  || { echo "save dialog offered '$(cat "$out/offered-start.txt")' for '$started'" >&2; exit 1; }
start_time=$(sed 's/.* //' "$out/offered-start.txt")
[ "$(sqlite3 "$db" "SELECT count(*) FROM Erfassungen WHERE Taetigkeiten = 'nach dem Absturz' AND substr(VonZeit, 1, 5) = '$start_time'")" = 1 ] \
  || { echo "offered period not saved with its start" >&2; exit 1; }
period_ended() { tr -d '\r' < "$ini" | grep -q '^Stop=$'; }
for _ in $(seq 1 50); do period_ended && break; sleep 0.1; done
period_ended || { echo "saved period still kept" >&2; exit 1; }
kill -9 "$offered"; wait "$offered" 2>/dev/null || true
echo "tracking test passed"
