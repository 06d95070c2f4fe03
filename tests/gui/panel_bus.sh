#!/usr/bin/env bash
# The tracker outside the window: its icon in a panel (trayer, an XEmbed tray)
# with the tooltip a person reads there, and the session bus worked with gdbus
# as a script does. Closing the window with "Beim Schließen im Infobereich
# weiterlaufen" set hides it to the panel; a second start and a panel that goes
# bring it back; a panel that comes back gets the icon again. Last, a bus name
# held by another process leaves the program running without it.
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

seed_one_task
printf '[PROGRAM]\r\nStart=0\r\n[SETTINGS]\r\nCloseToTray=1\r\n' > "$ini"

name=de.brenvale.tempulin
bus() { gdbus call --session --timeout 5 --dest "$name" --object-path /de/brenvale/tempulin "$@"; }
tracker() { bus --method "de.brenvale.tempulin.Tracker.$1"; }
property() { bus --method org.freedesktop.DBus.Properties.Get de.brenvale.tempulin.Tracker "$1"; }
state_is() { [ "$(property State)" = "(<'$1'>,)" ]; }

panel_window() { xdotool search --classname '^panel$' 2>/dev/null | head -n 1; }
start_panel() {
  trayer --edge top --align right --widthtype request --height 24 --expand false >> "$out/$test_name-trayer.log" 2>&1 &
  panel_pid=$!
  wait_until "the panel" 10 panel_window
}
# The program's icon window, once the panel holds it.
icon_window() {
  xwininfo -tree -id "$(panel_window)" 2>/dev/null | awk '/\("tempulin" "Tempulin"\)/ { print $1; exit }' | grep .
}
main_shows() { xwininfo -id "$main" | grep -q 'Map State: IsViewable'; }
main_hidden() { ! main_shows; }

start_panel
start_program
wait_until "the program's icon in the panel" 20 icon_window

# Start, State and Elapsed through the bus; the icon's tooltip tells the same.
tracker Start
state_is running || fail "State after Start: $(property State)"
elapsed_counts() { [ "$(property Elapsed | tr -dc 0-9)" -ge 1 ]; }
wait_until "Elapsed to count" 10 elapsed_counts
property Started | grep -Eq "^\(<'$(date +%F)T[0-9]{2}:[0-9]{2}:[0-9]{2}'>,\)$" || fail "Started: $(property Started)"
eval "$(xwininfo -id "$(icon_window)" | awk '/Absolute upper-left X/ { print "x=" $4 } /Absolute upper-left Y/ { print "y=" $4 }')"
tip=$(drive panel_bus.py tooltip $((x + 11)) $((y + 11)))
echo "$tip" | head -n 1 | grep -qx 'Tempulin läuft' || fail "tooltip: $tip"
echo "$tip" | sed -n 2p | grep -Eq '^00:00:[0-9]{2}$' || fail "tooltip clock: $tip"
echo "$tip" | sed -n 3p | grep -Eq "^Tempulin gestartet: $(date +%d.%m.%Y) [0-9]{2}:[0-9]{2}$" || fail "tooltip start: $tip"
shot panel-tooltip
tracker Pause
state_is paused || fail "State after Pause: $(property State)"
# The icon's menu resumes, as the page's Start does.
drive panel_bus.py menu $((x + 11)) $((y + 11)) Start
state_is running || fail "State after the menu's Start: $(property State)"

# Closed while the tracking runs: hidden to the panel, no question, still running.
wmctrl -i -c "$main"
wait_until "the window to hide" 10 main_hidden
running "$pid" || fail "the program ended on close"
state_is running || fail "the tracking did not go on in the panel"

# A second start says so and brings the first copy's window back.
first=$pid
launch "$program"
drive atspi.py answer Tempulin OK
wait_until "the second copy to end" 10 ended "$pid"
wait "$pid" || true
pid=$first
export TEMPULIN_PID=$pid
wait_until "the first copy's window after a second start" 10 main_shows

# Hidden again, then the panel goes: the window comes back by itself. A
# panel that comes again gets the icon again.
wmctrl -i -c "$main"
wait_until "the window to hide" 10 main_hidden
kill "$panel_pid"
wait "$panel_pid" 2>/dev/null || true
wait_until "the window after its panel went" 10 main_shows
start_panel
wait_until "the icon in the panel that came back" 20 icon_window

# Stop through the bus: the call returns at once, the window shows the save
# dialog. A Start while the dialog is open waits for it and then runs.
tracker Stop
state_is stopped || fail "State after Stop: $(property State)"
tracker Start
state_is stopped || fail "a Start cut into the open save dialog: $(property State)"
drive panel_bus.py save-dialog
grep -q '^Stop=$' <(tr -d '\r' < "$ini") || fail "the cancelled period stayed in the settings file"
wait_until "the Start that waited for the save dialog" 10 state_is running
tracker Stop
drive panel_bus.py save-dialog
state_is stopped || fail "State after the second Stop: $(property State)"

# Without tasks a Start is refused with the tracker's own words.
sqlite3 "$db" "DELETE FROM Aufgaben"
if refused=$(tracker Start 2>&1); then fail "Start without tasks was taken"; fi
echo "$refused" | grep -q 'de.brenvale.tempulin.Error.Refused' || fail "Start without tasks: $refused"
echo "$refused" | grep -q 'Keine Aufgaben für die Tempulin vorhanden' || fail "Start without tasks: $refused"
state_is stopped || fail "State after a refused Start: $(property State)"
close_program

# The name held by another process: the program starts and runs without it.
/usr/bin/python3 "$here/panel_bus.py" hold-name "$name" > "$out/$test_name-holder.log" 2>&1 &
holder=$!
wait_until "the other holder of the name" 10 grep -q held "$out/$test_name-holder.log"
start_program
if bus --method org.freedesktop.DBus.Properties.Get de.brenvale.tempulin.Tracker State 2>/dev/null; then
  fail "the program took over a name held elsewhere"
fi
close_program
kill "$holder"
echo "panel and bus test passed"
