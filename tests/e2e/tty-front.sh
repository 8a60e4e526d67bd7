#!/usr/bin/env bash
# Always on top in a terminal ([Indication] Front=1): a window opened from the main window's
# menu takes the focus and lies in front of the main window while it has it, whole, so Ctrl+W
# closes that window and not the main one; a click on the main window brings it back in
# front, and so does the other window's going away.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24

printf '[Indication]\nFront=1\n' >"$RUN_DIR/gravlin.ini"
start_main "85 80 90"

# open_information: ハード情報 from ほかの情報 in the menu bar.
open_information() {
  keys M-o
  wait_text 10 "ハード情報"
  keys Enter
  wait_box 10 Information >/dev/null
}
# Both of its sizes are shown, the second group's too, which the main window would cover.
information_whole() { [[ "$(inside Information)" == *KB*MB* ]]; }
main_whole() { [[ "$(inside "$MAIN_CAPTION")" == *USER*90%* ]]; }

open_information
tty_until 10 information_whole || fail "the new window is not in front: $(inside Information)"
keys C-w
wait_gone 10 Information
has_box "$MAIN_CAPTION" || fail "Ctrl+W closed the main window, not the one with the focus"
tty_until 10 main_whole || fail "with the other window gone the main window is not whole"

open_information
tty_until 10 information_whole || fail "opened again, the window is not in front: $(inside Information)"
# Near its bottom-right corner (the work area's, at 80 x 24), which the other window does not
# cover; its caption is under that window.
click 77 21
tty_until 10 main_whole || fail "clicked, the main window does not come in front"
log "pass"
