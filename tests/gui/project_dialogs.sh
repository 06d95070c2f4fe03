#!/usr/bin/env bash
# Works the area, project (with a new client), task and document dialogs over
# the accessibility bus, then checks the rows with the sqlite3 shell. The
# program here is the launcher that opens the dialogs one after the other.
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

db="$home/Tempulin.db"
# A file whose path has blanks, an umlaut, "#", "%" and "'".
folder="$home/Ablage #1"
mkdir -p "$folder"
file="$folder/Angebot 100% 'Müller'.pdf"
printf '%%PDF-1.4\n' > "$file"

launch "$program" "$db"
drive project_dialogs.py "$out" "$file"
# The launcher ends by itself once the last dialog is saved.
wait_until "the launcher to end after the last dialog" 30 ended "$pid"
wait "$pid" || fail "the launcher did not see every dialog saved"

expect_db "SELECT Bereich_ID, PositionNr, Bezeichnung FROM Bereiche" "BR000001|1|Entwicklung"
expect_db "SELECT Person_ID, Art, Firma FROM Personen" "PN000001|2|Kunde GmbH"
expect_db "SELECT Projekt_ID, Bereich_ID, Auftraggeber_ID, quote(Auftragnehmer_ID), PositionNr, Nummer, Farbe,
  Bezeichnung, Stundenlohn FROM Projekte" \
  "PR000001|BR000001|PN000001|''|1|2024-07|\$00FF8000|Website \"Neu\"; €|45,50"
expect_db "SELECT Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung, Termin, quote(Fertig) FROM Aufgaben" \
  "AG000001|PR000001|1|Entwurf|$(date +%F)|NULL"
expect_db "SELECT Dokument_ID, Projekt_ID, Bezeichnung, Datei FROM Dokumente" \
  "DM000001|PR000001|Angebot 100% 'Müller'|$file"
echo "project dialogs test passed"
