#!/usr/bin/env bash
# The mouse in the SGR form, which tells every column, asked of the terminal (tmux's entry names
# the old form) and read: in a 250-column pane the main window's
# caption dragged to the top row and then past the bottom of the screen ends with its frame
# flush with the row above the tray line, caption on the screen; a click on its minimise box
# (right of column 240, beyond the old form's reach) sends it to the tray line.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 250 30
cols=250 rows=30

# sgr COLUMN ROW PRESS|RELEASE: a report of the left button at that cell (from 0).
sgr() {
  local final=M
  [ "$3" = release ] && final=m
  tmx send-keys -t e2e -l "$(printf '\e[<0;%d;%d%s' $(($1 + 1)) $(($2 + 1)) "$final")"
}

start_main "85 80 90"
read -r left top right bottom < <(wait_box 10 "$MAIN_CAPTION")
# tmux reports presses in the form the program asked for; the old one cannot tell column 240.
[ "$(pane '#{mouse_sgr_flag}')" = 1 ] || fail "the program did not ask the terminal for SGR mouse reports"
log "main window at cells $left,$top to $right,$bottom"
grab=$((left + 3))

sgr "$grab" "$top" press
sgr "$grab" 0 release
at_top() { read -r _ t _ _ < <(box "$MAIN_CAPTION") && [ "$t" -eq 0 ]; }
tty_until 10 at_top || fail "the caption dragged to the top row is at $(box "$MAIN_CAPTION")"

sgr "$grab" 0 press
sgr "$grab" 200 release
above_tray() {
  read -r _ t _ b < <(box "$MAIN_CAPTION") && [ "$b" -eq $((rows - 2)) ] && [ "$t" -lt $((rows - 1)) ]
}
tty_until 10 above_tray || fail "dragged past the bottom, the window is at $(box "$MAIN_CAPTION" || echo nowhere)"
log "dragged past the bottom, the window is at cells $(box "$MAIN_CAPTION")"

read -r left top right bottom < <(box "$MAIN_CAPTION")
minimise=$((right - 5))
[ "$minimise" -gt 240 ] || fail "the minimise box is at column $minimise, not beyond 240"
sgr "$minimise" "$top" press
sgr "$minimise" "$top" release
in_tray() { tray_line | grep -q "Sys:85%"; }
tty_until 10 in_tray || fail "a click at column $minimise did not reach the minimise box: $(tray_line)"
log "pass"
