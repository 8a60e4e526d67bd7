#!/usr/bin/env bash
# A FIFO as gravlin.ini and as the resource file: nothing blocks. Start-up shows the load
# failure's box, and SIGTERM ends the program while it is open; with a readable resource file
# the main window comes up and SIGTERM ends it too. The FIFOs stay FIFOs.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

mkfifo "$RUN_DIR/gravlin.ini" "$E2E_DIR/fifo"
stop_by_signal() {
  kill -TERM "$VELMORA_PID"
  wait_velmora_exit 3
  log "exit code $VELMORA_EXIT after SIGTERM"
  [ "$VELMORA_EXIT" -eq 0 ] || fail "velmora exited with $VELMORA_EXIT after SIGTERM"
}

start_velmora VELMORA_RESOURCES="$E2E_DIR/fifo"
wait_window 10 '^Velmora$' >/dev/null
stop_by_signal
grep -q "VELMORA_RESOURCES: $E2E_DIR/fifo: not a regular file" "$E2E_DIR/velmora.log" ||
  fail "the cause is not on standard error: $(cat "$E2E_DIR/velmora.log")"

start_main "85 80 90"
stop_by_signal

[ -p "$RUN_DIR/gravlin.ini" ] || fail "gravlin.ini is no longer a FIFO"
[ -p "$E2E_DIR/fifo" ] || fail "the resource FIFO is no longer a FIFO"
log "pass"
