#!/usr/bin/env bash
# Evaluates last month's hours of one project through the real program under
# Xvfb, exports the legend as CSV and compares it with the sums the sqlite3
# shell computes for the same rows.
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

last_month=$(date -d "$(date +%Y-%m-15) -1 month" +%Y-%m)
this_month=$(date +%Y-%m)
seed_database <<SQL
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
skip_welcome

start_program
csv="$home/export.csv"
drive evaluation.py Website "$csv" > "$out/evaluation-legend.txt"
shot evaluation
close_program

[ -f "$csv" ] || fail "no CSV written"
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
grep -q "Bau" "$out/evaluation-legend.txt" || fail "legend not told to screen readers"
echo "evaluation test passed"
