#!/usr/bin/env bash
# Keys with their modifiers, in a tmux with extended keys: the program asks for them, so
# Ctrl+Tab and Ctrl+Shift+Tab reach it as themselves and change the settings dialog's pages.
# While it is stopped (Ctrl+Z) and after Ctrl+C has ended it, the shell gets keys in their plain
# form again (Ctrl+Tab, which has none, sends nothing); after `fg` the program gets them as before.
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

# Ctrl+Tab typed to `cat -v` at the shell's prompt shows nothing: no modified key.
plain_keys_in_shell() {
  mark="END-$((++rounds))"
  type_line "cat -v"
  keys C-Tab
  type_line "$mark"
  echoed() { capture | grep -q "$mark\$"; }
  tty_until 10 echoed || fail "cat does not answer $1"
  capture | grep -qx "$mark" || fail "$1 Ctrl+Tab still comes as a modified key: $(capture | grep "$mark\$")"
  keys C-d
}
rounds=0

keys C-z
main_screen() { [ "$(pane '#{alternate_on}')" = 0 ] && capture | grep -qx '\$ *'; }
tty_until 10 main_screen || fail "Ctrl+Z does not give the shell its screen back"
plain_keys_in_shell "while stopped"
type_line "fg"
wait_box 10 SetDialog >/dev/null
keys C-Tab
wait_inside 5 SetDialog 表示色設定

# The shell may have gone on with its line at the stop: the end is seen by the process.
keys C-c
ended() { ! process_alive "$VELMORA_PID"; }
wait_until 30 ended || fail "Ctrl+C does not end the program"
VELMORA_PID=""
plain_keys_in_shell "after the end"
log "pass"
