#!/usr/bin/env bash
# Keys with their modifiers, in a tmux with extended keys: the program asks for them, so
# Ctrl+Tab and Ctrl+Shift+Tab reach it as themselves and change the settings dialog's pages;
# Ctrl+C still ends it; afterwards the shell gets keys in their plain form again (Ctrl+Tab, which
# has none, sends nothing).
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24
tmx set -s extended-keys on
# Newer tmux sends the xterm form unless told otherwise; the program reads both.
if tmx set -s extended-keys-format csi-u 2>/dev/null; then
  log "$(tmux -V), extended keys in the CSI u form"
else
  log "$(tmux -V), extended keys in its only form"
fi

start_main "85 80 90"
open_settings
wait_box 10 SetDialog >/dev/null
wait_inside 5 SetDialog リソース残量の調査間隔
keys C-Tab
wait_inside 5 SetDialog 表示色設定
keys C-S-Tab
wait_inside 5 SetDialog リソース残量の調査間隔
[[ "$(capture)" != *"9;5u"* && "$(capture)" != *"9;6u"* ]] || fail "a key's sequence was typed"

keys C-c
wait_velmora_exit 30
type_line "cat -v"
keys C-Tab
type_line "END"
echoed() { capture | grep -q 'END$'; }
tty_until 10 echoed || fail "cat does not answer"
capture | grep -qx 'END' || fail "after the end Ctrl+Tab still comes as a modified key: $(capture | grep 'END$')"
keys C-d
log "pass"
