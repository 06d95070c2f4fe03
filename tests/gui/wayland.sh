#!/usr/bin/env bash
# Tempulin on Wayland, natively: weston's headless backend as the compositor, Qt's
# Wayland plugin (QT_QPA_PLATFORM=wayland) and no X server, so XWayland cannot stand
# in. The main window shows, the tile menu opens with its entries, and "Beenden" in it
# ends the program. Without X there is no xdotool: wayland.py presses the controls
# through their accessible actions, and every step waits for what it brings.
set -euo pipefail
if [ -z "${GUI_SESSION_INSIDE:-}" ]; then
  export GUI_SESSION_INSIDE=1
  exec dbus-run-session -- "$0" "$@"
fi
. "$(dirname "$0")/gui_session.sh"
program=$1
out=$2
fresh_home
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 PYTHONDONTWRITEBYTECODE=1
unset DISPLAY
: >"$out/$test_name.log"

# A picture of weston's screen in the output folder (its screenshooter, allowed by --debug).
shot() {
  local taken
  taken=$(cd "$home" && weston-screenshooter >/dev/null 2>&1 && ls -t wayland-screenshot-*.png | head -n 1) || return 0
  mv "$home/$taken" "$out/$1.png"
}

fail() {
  echo "$test_name: $*" >&2
  shot "$test_name-failed"
  cat "$out/$test_name.log" "$out/$test_name-weston.log" >&2 2>/dev/null || true
  exit 1
}

weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 --debug \
  --socket=wayland-tempulin >"$out/$test_name-weston.log" 2>&1 &
wait_until "weston's socket" 20 test -S "$XDG_RUNTIME_DIR/wayland-tempulin"
export WAYLAND_DISPLAY=wayland-tempulin QT_QPA_PLATFORM=wayland

launch "$program"
drive wayland.py open-menu
shot wayland-tile-menu
drive wayland.py quit
wait_until "the program to end after Beenden" 10 ended "$pid"
wait "$pid" || fail "the program ended with status $?"
grep -q '^\[WINDOW\]' "$ini" || fail "settings not written"
echo "wayland test passed"
