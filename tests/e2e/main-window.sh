#!/usr/bin/env bash
# The main window as a user first meets it: its frame flush with the bottom-right corner of
# the screen, and three gauges (system blue, GDI lime, USER red) filled to the readings.
source "$(dirname "$0")/session.sh"
e2e_session "$@"

start_main "85 80 90"
in_bottom_right "$win" 0

wait_bars 2 "$win" "blue lime red" "85 80 90"
screenshot "$(frame_of "$win")" "$ARTIFACTS/main-window.png"
log "pass"
