# Shared by the window-level tests: waiting for windows of the program under Xvfb.
# Source it after starting the window manager.

# Waits for a window whose title matches $1; prints its id.
wait_window() {
  for _ in $(seq 1 100); do
    if id=$(xdotool search --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
      echo "$id"; return 0
    fi
    sleep 0.2
  done
  echo "no window '$1'" >&2; return 1
}

# Without a printer the program tells so once at start; answer it with OK.
dismiss_no_printer() {
  if id=$(xdotool search --name '^Information$' 2>/dev/null | head -n 1) && [ -n "$id" ]; then
    xdotool windowactivate --sync "$id" key Return
  fi
}

# Waits for the main window, answering the no-printer note on the way; prints its id.
wait_main() {
  for _ in $(seq 1 25); do
    dismiss_no_printer
    xdotool search --name 'Tempulin \(64-bit\)' >/dev/null 2>&1 && break
    sleep 0.2
  done
  wait_window 'Tempulin \(64-bit\)'
}

# A fresh home for one run of the program: settings, documents and runtime folders.
fresh_home() {
  home=$(mktemp -d)
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run LC_ALL=C.UTF-8
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
}

# A fresh home, the accessibility bridge switched on and a window manager: the
# start of every test that drives the program over AT-SPI. Cleans up on exit.
accessible_session() {
  fresh_home
  trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
  openbox >/dev/null 2>&1 &
  for _ in $(seq 1 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
  german_keys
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
