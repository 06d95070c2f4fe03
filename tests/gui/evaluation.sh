#!/usr/bin/env bash
# Evaluates last month's hours of one project through the real program under
# Xvfb, exports the legend as CSV and compares it with the sums the sqlite3
# shell computes for the same rows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$1
out=$2
if [ -z "${EVALUATION_INSIDE_X:-}" ]; then
  export EVALUATION_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

fresh_home
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0

openbox >/dev/null 2>&1 &
sleep 1

db_dir="$home/Documents/Tempulin"
db="$db_dir/Tempulin.db"
mkdir -p "$db_dir" "$XDG_CONFIG_HOME/Tempulin"
last_month=$(date -d "$(date +%Y-%m-15) -1 month" +%Y-%m)
this_month=$(date +%Y-%m)
sqlite3 "$db" <<SQL
CREATE TABLE Projekte (Projekt_ID TEXT PRIMARY KEY,Bereich_ID TEXT,Auftraggeber_ID TEXT,Auftragnehmer_ID TEXT,
  PositionNr INTEGER,Nummer TEXT,Farbe TEXT,Bezeichnung TEXT,Stundenlohn TEXT,Beschreibung TEXT);
CREATE TABLE Aufgaben (Aufgabe_ID TEXT PRIMARY KEY,Projekt_ID TEXT,PositionNr INTEGER,Bezeichnung TEXT,
  Beschreibung TEXT,Termin TEXT,Fertig TEXT);
CREATE TABLE Erfassungen (Erfassung_ID TEXT PRIMARY KEY,Aufgabe_ID TEXT,VonDatum TEXT,VonZeit TEXT,
  BisDatum TEXT,BisZeit TEXT,Pause TEXT,Taetigkeiten TEXT);
INSERT INTO Projekte (Projekt_ID, PositionNr, Bezeichnung, Farbe) VALUES
  ('PR000001', 1, 'Website', 'clRed'), ('PR000002', 2, 'Andere', '');
INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) VALUES
  ('AG000001', 'PR000001', 1, 'Entwurf "eins"'), ('AG000002', 'PR000001', 2, 'Bau'),
  ('AG000003', 'PR000002', 1, 'Fremd');
INSERT INTO Erfassungen VALUES
  ('ZE000001', 'AG000001', '$last_month-03', '08:00:00', '$last_month-03', '16:15:00', '00:30:00', ''),
  ('ZE000002', 'AG000001', '$last_month-04', '22:00:00', '$last_month-05', '01:40:00', '00:00:00', ''),
  ('ZE000003', 'AG000002', '$last_month-10', '09:00:00', '$last_month-10', '09:40:00', '00:00:00', ''),
  ('ZE000004', 'AG000002', '$this_month-01', '09:00:00', '$this_month-01', '19:00:00', '00:00:00', ''),
  ('ZE000005', 'AG000003', '$last_month-10', '09:00:00', '$last_month-10', '12:00:00', '00:00:00', '');
SQL
printf '[PROGRAM]\r\nStart=0\r\n' > "$XDG_CONFIG_HOME/Tempulin/Tempulin.ini"

"$program" > "$out/evaluation.log" 2>&1 &
main_pid=$!
main=$(wait_main)
sleep 1
csv="$home/export.csv"
/usr/bin/python3 "$here/evaluation.py" Website "$csv" > "$out/evaluation-legend.txt" 2>> "$out/evaluation.log" \
  || { import -window root "$out/evaluation-failed.png" 2>/dev/null; exit 1; }
import -window root "$out/evaluation.png" 2>/dev/null || true
wmctrl -i -c "$main" || true
wait "$main_pid" 2>/dev/null || true

[ -f "$csv" ] || { echo "no CSV written" >&2; exit 1; }
# The same rows summed by the shell: net minutes per task of the project in last month.
expected=$(sqlite3 -separator ';' "$db" "
  SELECT '\"' || replace(a.Bezeichnung, '\"', '\"\"') || '\"',
         '\"' || replace(printf('%.2f', n / 60.0), '.', ',') || '\"'
  FROM (SELECT Aufgabe_ID, (sum(strftime('%s', BisDatum || ' ' || BisZeit) - strftime('%s', VonDatum || ' ' || VonZeit))
                            - sum(strftime('%s', '1970-01-01 ' || Pause))) / 60 AS n
        FROM Erfassungen WHERE VonDatum BETWEEN '$last_month-01' AND '$last_month-31' GROUP BY Aufgabe_ID) s
  JOIN Aufgaben a USING (Aufgabe_ID) WHERE a.Projekt_ID = 'PR000001' ORDER BY a.Aufgabe_ID" | sed 's/$/\r/')
actual=$(cat "$csv")
if [ "$actual" != "$expected" ]; then
  echo "CSV differs from the shell's sums" >&2
  echo "expected:"; printf '%s\n' "$expected" | od -c | head -20
  echo "actual:"; od -c "$csv" | head -20
  exit 1
fi
grep -q "Bau" "$out/evaluation-legend.txt" || { echo "legend not told to screen readers" >&2; exit 1; }
echo "evaluation test passed"
