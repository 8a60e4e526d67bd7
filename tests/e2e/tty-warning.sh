#!/usr/bin/env bash
# The 30 % warning in an 80 x 24 terminal: with the strict check on (Serch=1) and the system
# reading at 25 %, the warning box comes up centred over the main window with its whole text;
# Enter answers it, and the 50 % notice of the same reading follows and is answered the same
# way, while the main window stays.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24

printf '[Condition]\nSerch=1\n' >"$RUN_DIR/gravlin.ini"
start_reading "25 80 90"
warning="Velmora:警告"
read -r left top right bottom < <(wait_box 10 "$warning")
log "warning box at cells $left,$top to $right,$bottom"
wait_inside 2 "$warning" "システムリソース残りが30%を割りました。念のため実行中のアプリケーションを減らしましょう。" OK
is_centred "$left" "$top" "$right" "$bottom" || fail "the box is not centred in the terminal"
keep_capture tty-warning

keys Enter
wait_gone 5 "$warning"
wait_box 10 "Velmora:情報" >/dev/null
wait_inside 2 "Velmora:情報" "システムリソース残りが50%を割りました。" OK
keys Enter
wait_gone 5 "Velmora:情報"
has_box "$MAIN_CAPTION" || fail "the main window went away with the boxes"
log "pass"
