#!/usr/bin/env bash
# Ends of the session that are not the close path: Ctrl+C (SIGINT) in the terminal that started
# the program, and the X server going away. Each ends the program as a logout does: exit code 0,
# no close handler, gravlin.ini not written.
source "$(dirname "$0")/session.sh"
e2e_session "$@"
XVFB_PID=${E2E_HELPER_PIDS[0]}

printf '[Indication]\nPColor=2\n' >"$RUN_DIR/gravlin.ini"
cp "$RUN_DIR/gravlin.ini" "$E2E_DIR/settings-before"

# expect_session_end HOW: the program has ended as a session end does.
expect_session_end() {
  wait_velmora_exit 10
  log "exit code $VELMORA_EXIT after $1"
  [ "$VELMORA_EXIT" -eq 0 ] || fail "velmora exited with $VELMORA_EXIT after $1"
  cmp -s "$RUN_DIR/gravlin.ini" "$E2E_DIR/settings-before" ||
    fail "gravlin.ini was written after $1: $(cat "$RUN_DIR/gravlin.ini")"
}

start_main "85 80 90"
wait_painted 10 "$win" "$E2E_DIR/main.png"
kill -INT "$VELMORA_PID"
expect_session_end SIGINT

start_main "85 80 90"
wait_painted 10 "$win" "$E2E_DIR/main.png"
kill -KILL "$XVFB_PID"
unset DISPLAY # nothing left to take a picture of on failure
expect_session_end "the X server went away"
log "pass"
