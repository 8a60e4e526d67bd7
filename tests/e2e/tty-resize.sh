#!/usr/bin/env bash
# A terminal resize is a change of the screen: the tray line moves to the new bottom row at
# once, the main window stays where it is, and the next placement (the settings dialog's OK,
# the dialog opened by F10 and the arrows) puts it into the bottom-right corner of the new
# size; the same for a shrink that leaves the window partly off the screen (but its menus on it).
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 80 24

start_main "85 80 90"
before=$(wait_box 10 "$MAIN_CAPTION")
for size in "120 40" "110 36"; do
  read -r cols rows <<<"$size"
  tmx resize-window -t e2e -x "$cols" -y "$rows"
  sized() { [ "$(pane '#{pane_width} #{pane_height}')" = "$cols $rows" ]; }
  wait_until 5 sized || fail "tmux did not resize the pane to $cols x $rows"
  tray_moved() { [ -n "$(tray_line | tr -d ' ')" ]; }
  wait_until 5 tray_moved || fail "nothing drawn on the new bottom row $((rows - 1))"
  # Where it still fits, it is still there.
  read -r _ _ right bottom <<<"$before"
  if [ "$right" -lt "$cols" ] && [ "$bottom" -lt "$rows" ]; then
    [ "$(box "$MAIN_CAPTION")" = "$before" ] || fail "the window moved before any placement: $(box "$MAIN_CAPTION")"
  fi

  open_settings f10
  wait_box 5 SetDialog >/dev/null
  keys Enter
  wait_gone 5 SetDialog
  in_corner() {
    read -r _ _ right bottom < <(box "$MAIN_CAPTION") && [ "$right" -eq $((cols - 1)) ] && [ "$bottom" -eq $((rows - 1)) ]
  }
  wait_until 5 in_corner || fail "after OK in $cols x $rows the window is at $(box "$MAIN_CAPTION")"
  before=$(box "$MAIN_CAPTION")
  log "in $cols x $rows the window is at cells $before"
done
log "pass"
