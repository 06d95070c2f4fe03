#!/usr/bin/env bash
# Works the area, project (with a new client), task and document dialogs under
# Xvfb over the accessibility bus, then checks the rows with the sqlite3 shell.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
launcher=$1
out=$2
if [ -z "${PROJECT_DIALOGS_INSIDE_X:-}" ]; then
  export PROJECT_DIALOGS_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

accessible_session

db="$home/Tempulin.db"
# A file whose path has blanks, an umlaut, "#", "%" and "'".
folder="$home/Ablage #1"
mkdir -p "$folder"
file="$folder/Angebot 100% 'Müller'.pdf"
printf '%%PDF-1.4\n' > "$file"

# The program and the script both append, so neither overwrites the other's lines.
: > "$out/project-dialogs.log"
"$launcher" "$db" >> "$out/project-dialogs.log" 2>&1 &
running=$!
/usr/bin/python3 "$here/project_dialogs.py" "$out" "$file" 2>> "$out/project-dialogs.log" || {
  import -window root "$out/project-dialogs-failed.png" 2>/dev/null || true
  echo "the dialogs could not be worked; the program's and the script's log:" >&2
  cat "$out/project-dialogs.log" >&2
  exit 1
}
# The launcher ends by itself once the last dialog is saved.
for _ in $(seq 1 150); do kill -0 "$running" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$running" 2>/dev/null; then
  import -window root "$out/project-dialogs-failed.png" 2>/dev/null || true
  echo "the last dialog was not saved" >&2; cat "$out/project-dialogs.log" >&2; exit 1
fi
wait "$running" || { echo "the launcher did not see every dialog saved" >&2; cat "$out/project-dialogs.log" >&2; exit 1; }

check() {
  local got
  got=$(sqlite3 -separator '|' "$db" "$1")
  [ "$got" = "$2" ] || { echo "'$1' gave '$got', expected '$2'" >&2; exit 1; }
}
check "SELECT Bereich_ID, PositionNr, Bezeichnung FROM Bereiche" "BR000001|1|Entwicklung"
check "SELECT Person_ID, Art, Firma FROM Personen" "PN000001|2|Kunde GmbH"
check "SELECT Projekt_ID, Bereich_ID, Auftraggeber_ID, quote(Auftragnehmer_ID), PositionNr, Nummer, Farbe,
  Bezeichnung, Stundenlohn FROM Projekte" \
  "PR000001|BR000001|PN000001|''|1|2024-07|\$00FF8000|Website \"Neu\"; €|45,50"
check "SELECT Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung, Termin, quote(Fertig) FROM Aufgaben" \
  "AG000001|PR000001|1|Entwurf|$(date +%F)|NULL"
check "SELECT Dokument_ID, Projekt_ID, Bezeichnung, Datei FROM Dokumente" \
  "DM000001|PR000001|Angebot 100% 'Müller'|$file"
echo "project dialogs test passed"
