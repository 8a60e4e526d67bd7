#!/usr/bin/env bash
# The terminal keeps its windows as a window manager does through a change of its size: the
# main window, flush with the bottom-right corner of the work area (above the tray line), stays
# flush with it; a terminal too small for a window shows it from its top-left corner; every
# caption row stays on the screen. Each size change is tried with the main window alone and
# with the settings dialog open over it, whose caption must stay on the screen too.
source "$(dirname "$0")/tmux-session.sh"
tty_session "$@" 200 60

resize_to() {
  cols=$1 rows=$2
  tmx resize-window -t e2e -x "$cols" -y "$rows"
  sized() { [ "$(pane '#{pane_width} #{pane_height}')" = "$cols $rows" ]; }
  tty_until 10 sized || fail "tmux did not resize the pane to $cols x $rows"
  tray_moved() { [ -n "$(tray_line | tr -d ' ')" ]; }
  tty_until 10 tray_moved || fail "nothing drawn on the new bottom row $((rows - 1))"
}

# The main window's frame in the work area's bottom-right corner; in a terminal too small
# for it, from the top-left corner.
main_placed() {
  local left top right bottom
  read -r left top right bottom < <(box "$MAIN_CAPTION") || return 1
  if [ "$right" -lt "$cols" ] && [ "$top" -gt 0 ]; then
    [ "$right" -eq $((cols - 1)) ] && [ "$bottom" -eq $((rows - 2)) ]
  else
    [ "$left" -eq 0 ] && [ "$top" -eq 0 ]
  fi
}

# A caption found on the screen above the tray line.
caption_shown() {
  local top
  read -r _ top _ _ < <(box "$1") && [ "$top" -ge 0 ] && [ "$top" -lt $((rows - 1)) ]
}

start_main "85 80 90"
for dialog in no yes; do
  for sizes in "200 60 80 24" "40 12 100 30"; do
    read -r from_cols from_rows to_cols to_rows <<<"$sizes"
    resize_to "$from_cols" "$from_rows"
    if [ "$dialog" = yes ] && ! has_box SetDialog; then
      open_settings
      tty_until 10 caption_shown SetDialog || fail "the settings dialog's caption is not on the screen"
    fi
    resize_to "$to_cols" "$to_rows"
    what="after $from_cols x $from_rows to $cols x $rows (settings open: $dialog)"
    if [ "$dialog" = no ]; then
      tty_until 10 main_placed || fail "$what the main window is at $(box "$MAIN_CAPTION" || echo nowhere)"
      log "$what the main window is at cells $(box "$MAIN_CAPTION")"
    else
      # The dialog is centred over it and may hide its caption; its own stays reachable.
      tty_until 10 caption_shown SetDialog || fail "$what the settings dialog's caption is off the screen"
      # Beside the dialog, the main window's lower right corner is still the work area's.
      corner_kept() {
        local line
        line=$(screen_tool row $((rows - 2)))
        [ "${line:$((cols - 1)):1}" = "┘" ]
      }
      tty_until 10 corner_kept || fail "$what the main window left its corner"
      log "$what the settings dialog is at cells $(box SetDialog)"
    fi
    keep_capture "tty-resize-$cols-x-$rows-$dialog"
  done
done

# The dialog closed, the main window is in its corner of the last size.
keys Escape
wait_gone 10 SetDialog
tty_until 10 main_placed || fail "after the dialog closed the main window is at $(box "$MAIN_CAPTION")"
log "pass"
