#!/usr/bin/env bash
# The settings dialog worked by keys alone: opened from the menu bar, centred, on its first
# page; Tab to the interval's edit selects its 100, typing 250 replaces it, Up twice steps it to
# 450; Enter is OK and closes it; Alt+F4 on the main window ends the program, which has written
# the interval to gravlin.ini.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24

start_main "85 80 90"
open_settings
read -r left top right bottom < <(wait_box 10 SetDialog)
log "settings dialog at cells $left,$top to $right,$bottom"
is_centred "$left" "$top" "$right" "$bottom" || fail "the dialog is not centred in the terminal"
wait_inside 2 SetDialog 基本設定 表示設定 リソース残量の調査間隔 100 OK
keep_capture tty-settings

# The focus starts on the page tabs; the track bar, then the edit with its up-down, whose text
# Tab selects: typing replaces it. Up twice steps it on.
keys Tab Tab
tmx send-keys -t e2e -l 250
wait_inside 5 SetDialog 250
[[ "$(inside SetDialog)" != *100250* ]] || fail "typing after Tab was added to the edit's text"
keys Up Up
wait_inside 5 SetDialog 450
keys Enter
wait_gone 5 SetDialog
keys M-F4
wait_velmora_exit 10
log "gravlin.ini:"
sed 's/^/    /' "$RUN_DIR/gravlin.ini"
grep -qx 'Time=450' "$RUN_DIR/gravlin.ini" || fail "the interval written is not 450"
log "pass"
