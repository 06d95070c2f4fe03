#!/usr/bin/env bash
# "Import und Export" in the tile menu, "Daten importieren…" in its popup, with
# Timewarrior's export: the file
# typed into the file dialog, the preview read, the import run, and the rows in
# the database; the same file again adds nothing (import.py).
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"
export_file="$(cd "$(dirname "$0")/../transfer/files" && pwd)/timew_export.json"

start_program
drive import.py "$export_file" import
expect_db "SELECT COUNT(*) FROM Erfassungen" 5
expect_db "SELECT COUNT(*) FROM Importquellen" 5
shot import
drive import.py "$export_file" again
expect_db "SELECT COUNT(*) FROM Erfassungen" 5
close_program
echo "import test passed"
