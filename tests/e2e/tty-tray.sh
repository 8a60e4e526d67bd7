#!/usr/bin/env bash
# The tray line: F9 minimises the main window to the terminal's bottom row, which then shows
# the tip with the three readings, following them; Enter brings the window back where it was,
# and the tip leaves the tray line again.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24

start_main "85 80 90"
before=$(wait_box 10 "$MAIN_CAPTION")
tip_shown() { [[ "$(tray_line)" == *"$1"* ]]; }
tip_gone() { [[ "$(tray_line)" != *Sys:* ]]; }
tip_gone || fail "the tray line shows the tip while the window is shown: $(tray_line)"

keys F9
wait_gone 5 "$MAIN_CAPTION"
wait_until 5 tip_shown "Sys:85% GDI:80% USER:90%" || fail "the tray line shows no tip: $(tray_line)"
keep_capture tty-tray
set_readings "70 60 50"
wait_until 5 tip_shown "Sys:70% GDI:60% USER:50%" || fail "the tip did not follow the readings: $(tray_line)"

keys Enter
after=$(wait_box 5 "$MAIN_CAPTION")
[ "$after" = "$before" ] || fail "the window came back at cells $after, not at $before"
wait_until 5 tip_gone || fail "the tip stayed on the tray line after the restore: $(tray_line)"
log "pass"
