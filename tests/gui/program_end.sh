#!/usr/bin/env bash
# The help window open and "Beenden" chosen in the menu: the whole program ends
# within five seconds, writes its settings and frees the single-copy lock.
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

start_program
drive program_end.py "$main"
wait_until "the program to end after Beenden" 5 ended "$pid"
wait "$pid" || fail "program ended with status $?"
grep -q '^\[WINDOW\]' "$ini" || fail "settings not written"
grep -q '^Start=0' "$ini" || fail "welcome panel setting not written"
[ ! -e "$XDG_RUNTIME_DIR/Tempulin.lock" ] || fail "single-copy lock still held"
echo "program end test passed"
