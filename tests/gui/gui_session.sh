# The session every window-level test runs in. A test script starts with
#
#   . "$(dirname "$0")/gui_session.sh"
#   gui_session "$@"          # arguments: the program (or launcher), the output folder
#
# and then runs in its own X display (Xvfb) with a window manager and the key
# map the tests type with, on a private D-Bus session that carries the
# accessibility bus, with a fresh HOME. It gets $program, $out, $here, $home,
# $db (the default database file) and $ini (the settings file). The program's
# controls are worked through atspi.py; nothing here waits a fixed time for
# the program, only for conditions. CTest passes the database maker as
# GUI_SEED_DATABASE; by hand:
#   GUI_SEED_DATABASE=build/tests/gui/seed_database tests/gui/tracking.sh build/bin/tempulin /tmp/out

here=$(cd "$(dirname "$0")" && pwd)
test_name=$(basename "$0" .sh)

gui_session() {
  if [ -z "${GUI_SESSION_INSIDE:-}" ]; then
    export GUI_SESSION_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
  fi
  program=$1
  out=$2
  fresh_home
  trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
  # Qt registers with the accessibility bus only when asked, or when a screen
  # reader is running.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
  # The drivers run from the source folder; leave no byte code there.
  export PYTHONDONTWRITEBYTECODE=1
  openbox > "$out/$test_name-wm.log" 2>&1 &
  wait_until "the window manager" 10 wmctrl -m
  german_keys
  : > "$out/$test_name.log"
}

# A fresh home for the session: settings, documents and runtime folders.
fresh_home() {
  home=$(mktemp -d)
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run LC_ALL=C.UTF-8
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Tempulin" && chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  db=$home/Documents/Tempulin/Tempulin.db
  ini=$XDG_CONFIG_HOME/Tempulin/Tempulin.ini
}

# xdotool types a character missing from the key map (an umlaut, the euro sign)
# by remapping a spare key for a moment; on a busy machine the program may look
# the key up after the map was put back, and the character is lost. Put the
# characters the tests type on spare keys for good. The server keeps the map
# while a client (the window manager) stays connected.
german_keys() {
  local map=$home/keymap.xkb
  xkbcomp -w0 -xkb "$DISPLAY" "$map"
  sed -i '/^xkb_symbols/a\
    key <I217> { [ EuroSign ] };\
    key <I219> { [ ssharp ] };\
    key <I222> { [ odiaeresis, Odiaeresis ] };\
    key <I230> { [ adiaeresis, Adiaeresis ] };\
    key <I248> { [ udiaeresis, Udiaeresis ] };' "$map"
  xkbcomp -w0 "$map" "$DISPLAY"
}

# Fails the test with the message, leaving a picture of the screen and the log.
fail() {
  echo "$test_name: $*" >&2
  import -window root "$out/$test_name-failed.png" 2>/dev/null || true
  cat "$out/$test_name.log" >&2 2>/dev/null || true
  exit 1
}

# Runs the command until it succeeds, for at most $2 seconds; fails the test
# with what was awaited ($1) when it never does.
wait_until() {
  local what=$1 seconds=$2
  shift 2
  local end=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$end" ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

running() { kill -0 "$1" 2>/dev/null; }
ended() { ! running "$1"; }

# The database file with the program's own tables, as its first start makes
# it, and the rows of the SQL on standard input.
seed_database() {
  mkdir -p "$(dirname "$db")"
  "$GUI_SEED_DATABASE" "$db" || fail "no database made at $db"
  sqlite3 "$db"
}

# One project with one task: the least a tracking needs.
seed_one_task() {
  seed_database <<'SQL'
INSERT INTO Projekte (Projekt_ID, PositionNr, Bezeichnung) VALUES ('PR000001', 1, 'Website');
INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) VALUES ('AG000001', 'PR000001', 1, 'Entwurf');
SQL
}

# The welcome panel already seen, so the tracking page shows the tracker.
skip_welcome() {
  printf '[PROGRAM]\r\nStart=0\r\n' > "$ini"
}

# Starts a command in the background with its output in the test's log; sets
# $pid and exports it as TEMPULIN_PID, by which atspi.py tells this copy of the
# program from one that was killed a moment ago.
launch() {
  "$@" >> "$out/$test_name.log" 2>&1 &
  pid=$!
  export TEMPULIN_PID=$pid
}

# Starts the program and waits until its main window shows, answering the note
# it gives at start without a printer; sets $pid and $main (the window's id).
start_program() {
  launch "$program" "$@"
  drive atspi.py started
  main=$(xdotool search --all --pid "$pid" --name 'Tempulin \(64-bit\)' | head -n 1)
  [ -n "$main" ] || fail "no main window of process $pid"
}

# Runs a driver from this folder (a Python script working the program through
# atspi.py) with the arguments; fails the test when it fails.
drive() {
  local script=$1
  shift
  /usr/bin/python3 "$here/$script" "$@" 2>> "$out/$test_name.log" || fail "$script $* failed"
}

# Closes the main window through the window manager, as a person does, and
# waits for the program to end with success.
close_program() {
  wmctrl -i -c "$main"
  wait_until "the program to end after closing its window" 20 ended "$pid"
  wait "$pid" || fail "the program ended with status $?"
}

# Ends the program at once, as a crash would.
kill_program() {
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
}

# Waits until the query $1 on the file $3 (default: $db) answers $2, as the
# program writes; fails with what it answered last.
expect_db() {
  local file=${3:-$db} got end=$((SECONDS + 10))
  until got=$(sqlite3 -separator '|' "$file" "$1" 2>&1) && [ "$got" = "$2" ]; do
    [ "$SECONDS" -lt "$end" ] || fail "'$1' gave '$got', expected '$2'"
    sleep 0.1
  done
}

# A picture of the screen in the output folder.
shot() {
  import -window root "$out/$1.png" 2>/dev/null || true
}
