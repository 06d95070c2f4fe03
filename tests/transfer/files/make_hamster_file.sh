#!/usr/bin/env bash
# Makes hamster.db with Debian's hamster-time-tracker: its command line talks to
# hamster-service over D-Bus, and the program needs a display even for that,
# so both run in a throw-away X server and session bus with a fresh HOME.
set -euo pipefail
out="$(cd "$(dirname "$0")" && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
cat > "$home/facts.sh" <<'FACTS'
set -e
export TZ=Europe/Berlin
hamster add "Entwurf@Website,, Startseite #design #kunde" "2024-03-01 09:00" "2024-03-01 12:30"
hamster add "Besprechung@Website,, Abstimmung" "2024-03-01 13:00" "2024-03-01 14:00"
hamster add "Nachtarbeit@Server" "2024-03-30 23:00" "2024-03-31 06:00"
hamster add "Ohne Kategorie" "2024-03-04 08:00" "2024-03-04 08:45"
hamster add "Laufend@Website" "2026-12-18 09:00"
FACTS
HOME="$home" XDG_DATA_HOME="$home/.local/share" xvfb-run -a dbus-run-session -- sh "$home/facts.sh"
cp "$home/.local/share/hamster/hamster.db" "$out/hamster.db"
