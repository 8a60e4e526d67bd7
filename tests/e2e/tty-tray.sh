#!/usr/bin/env bash
# The tray line: F9 minimises the main window to the terminal's bottom row, which then shows
# the tip with the three readings, following them; F10 opens the tray menu there, and only
# there; Enter brings the window back where it was, and the tip leaves the tray line again.
# Started with /m the program goes there by itself; the mouse works there too.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24

start_main "85 80 90"
before=$(wait_box 10 "$MAIN_CAPTION")
tip_shown() { [[ "$(tray_line)" == *"$1"* ]]; }
tip_gone() { [[ "$(tray_line)" != *Sys:* ]]; }
tip_gone || fail "the tray line shows the tip while the window is shown: $(tray_line)"
# F10 while shown is the menu bar's, not the tray menu's.
keys F10
wait_text 5 "終了 (E)"
! capture | grep -qF "元の大きさに戻す" || fail "the tray menu opened while the window is shown"
keys Escape
wait_no_text 5 "終了 (E)"

keys F9
wait_gone 5 "$MAIN_CAPTION"
tty_until 5 tip_shown "Sys:85% GDI:80% USER:90%" || fail "the tray line shows no tip: $(tray_line)"
keep_capture tty-tray
set_readings "70 60 50"
tty_until 5 tip_shown "Sys:70% GDI:60% USER:50%" || fail "the tip did not follow the readings: $(tray_line)"
# F10 in the tray: the tray menu, its reading items as current as the tip; Escape closes it and
# leaves the program in the tray.
keys F10
wait_text 5 "元の大きさに戻す (R)"
wait_text 5 "システムリソース残り 70%"
keys Escape
wait_no_text 5 "元の大きさに戻す (R)"
! has_box "$MAIN_CAPTION" || fail "closing the tray menu restored the window"

keys Enter
after=$(wait_box 5 "$MAIN_CAPTION")
[ "$after" = "$before" ] || fail "the window came back at cells $after, not at $before"
tty_until 5 tip_gone || fail "the tip stayed on the tray line after the restore: $(tray_line)"

# Started with /m, the program goes to the tray line by itself about a second after start.
keys M-F4
wait_velmora_exit 10
start_reading "85 80 90" -- /m
tty_until 10 tip_shown "Sys:85% GDI:80% USER:90%" || fail "/m did not send the program to the tray line"
! has_box "$MAIN_CAPTION" || fail "after /m the main window is still shown"

# The mouse on the tray line: a right click opens the tray menu, a left click on the icon
# brings the window back.
click 0 23 right
wait_text 5 "元の大きさに戻す (R)"
keys Escape
wait_no_text 5 "元の大きさに戻す (R)"
click 0 23
wait_box 5 "$MAIN_CAPTION" >/dev/null
log "pass"
