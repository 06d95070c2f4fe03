#!/usr/bin/env bash
# Starts Tempulin with the accessibility bus and walks its accessible tree as a
# screen reader would (a11y_tree.py).
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

start_program
A11Y_DUMP=${A11Y_DUMP:-$out/a11y-tree.txt} drive a11y_tree.py
shot a11y-window
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "accessibility test passed"
