#!/usr/bin/env bash
# Makes the Timewarrior fixtures with the real timew in a throw-away database.
set -euo pipefail
out="$(cd "$(dirname "$0")" && pwd)"
export TIMEWARRIORDB="$(mktemp -d)"
trap 'rm -rf "$TIMEWARRIORDB"' EXIT
TZ=UTC timew :yes track 2024-03-30T22:00 - 2024-03-31T04:00 Kunde-Nord Nachtarbeit
export TZ=Europe/Berlin
timew :yes track 2024-03-01T09:00 - 2024-03-01T12:30 Website Entwurf :adjust
timew :yes track 2024-03-01T13:00 - 2024-03-01T15:00 Website Besprechung
timew :yes annotate @1 "Abstimmung mit Kunde"
timew :yes track 2024-10-27T01:30 - 2024-10-27T03:30 Server Wartung
timew :yes track 2024-03-04T08:00 - 2024-03-04T08:45
timew :yes start 2026-12-18T09:00 Website Laufend
timew export > "$out/timew_export.json"
timew :yes cancel
timew :yes track 2024-03-06T09:00 - 2024-03-06T10:15 Website Entwurf
timew :yes start 2026-12-18T09:00 Website Laufend
timew export > "$out/timew_grown.json"
