#!/usr/bin/env bash
# Starts Tempulin under Xvfb with its own D-Bus session and accessibility bus,
# and walks its accessible tree as a screen reader would (a11y_tree.py).
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${A11Y_INSIDE_SESSION:-}" ]; then
  export A11Y_INSIDE_SESSION=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run LC_ALL=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
# Qt registers with the accessibility bus only when asked, or when a screen
# reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

openbox >/dev/null 2>&1 &
sleep 1

"$program" > "$out/a11y-program.log" 2>&1 &
prog=$!

# Without a printer the program tells so once at start; answer it with OK.
for _ in $(seq 1 50); do
  if id=$(xdotool search --name '^Information$' 2>/dev/null | head -n 1) && [ -n "$id" ]; then
    xdotool windowactivate --sync "$id" key Return
  fi
  xdotool search --name 'Tempulin \(64-bit\)' >/dev/null 2>&1 && break
  sleep 0.2
done

status=0
A11Y_DUMP=${A11Y_DUMP:-$out/a11y-tree.txt} /usr/bin/python3 "$here/a11y_tree.py" || status=$?
import -window root "$out/a11y-window.png" 2>/dev/null || true
kill "$prog" 2>/dev/null || true
wait "$prog" 2>/dev/null || true
[ "$status" -eq 0 ] && echo "accessibility test passed"
exit "$status"
