#!/usr/bin/env bash
# Makes ktimetracker.ics with Debian's ktimetracker through its D-Bus interface,
# in a throw-away X server and session bus with a fresh HOME. bookTime takes a
# day only (KTimeTracker books it from noon); startTimerFor/stopTimerFor add a
# span of a few seconds at the moment of the run.
set -euo pipefail
out="$(cd "$(dirname "$0")" && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
cat > "$home/tasks.sh" <<'TASKS'
export TZ=Europe/Berlin QT_QPA_PLATFORM=xcb
ktimetracker > /dev/null 2>&1 &
pid=$!
call() { dbus-send --session --print-reply=literal --dest=org.kde.ktimetracker /KTimeTracker org.kde.ktimetracker.ktimetracker."$@"; }
id() { call taskIdsFromName string:"$1" | grep -o '[^ ]*' | grep -v -e '^\[' -e '^\]' -e array | head -1; }
for i in $(seq 1 60); do call version >/dev/null 2>&1 && break; sleep 0.5; done
call addTask string:Website
call addSubTask string:Entwurf string:$(id Website)
call addSubTask string:Grafik string:$(id Entwurf)
call addTask string:Server
call bookTime string:$(id Entwurf) string:2024-03-01 int32:210
call bookTime string:$(id Grafik) string:2024-03-31 int32:420
call bookTime string:$(id Website) string:2024-03-04 int32:45
call bookTime string:$(id Server) string:2024-10-27 int32:180
call startTimerFor string:$(id Server)
sleep 3
call stopTimerFor string:$(id Server)
call saveAll
call quit
sleep 1
kill $pid 2>/dev/null || true
TASKS
HOME="$home" xvfb-run -a dbus-run-session -- sh "$home/tasks.sh"
cp "$home/.local/share/ktimetracker/ktimetracker.ics" "$out/ktimetracker.ics"
