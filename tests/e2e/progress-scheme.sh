#!/usr/bin/env bash
# Display scheme 5 (PColor=5): progress bars, filled to the readings, take the gauges' place.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

printf '[Indication]\nPColor=5\n' >"$RUN_DIR/gravlin.ini"
start_main "85 80 90"
wait_bars 2 "$win" "progress progress progress" "85 80 90"
screenshot "$(frame_of "$win")" "$ARTIFACTS/main-window-progress.png"
log "pass"
